/*
 * Turns hit counts into cell colours with functions that keep no state: divisor finds the scale
 * for a whole map, and colors applies it to one count through fillOpacity.
 */
#include "Features/Statistics/HeatmapIntensity.h"

#include <algorithm>

namespace oxbeam::HeatmapIntensity {

std::int64_t divisor(const Counts& counts)
{
    std::int64_t largest = 0;
    bool any = false;
    for (const auto& [sector, value] : counts) {
        largest = any ? std::max(largest, value) : value;
        any = true;
    }
    return any && largest >= 1 ? largest : 1;
}

std::int64_t count(const Counts& counts, std::int64_t sector)
{
    const auto found = counts.find(sector);
    return found == counts.end() ? 0 : found->second;
}

std::optional<double> fillOpacity(std::int64_t count, std::int64_t divisor)
{
    if (count < 1) return std::nullopt;
    const double share = static_cast<double>(count) / static_cast<double>(std::max<std::int64_t>(divisor, 1));
    // With a divisor of 20, a count of 10 gives 0.5 × 0.55 = 0.275, while a count of 1 has its
    // share of 0.05 raised to 0.18 and gives 0.099, so few hits do not fade to nothing.
    return std::max(share, 0.18) * 0.55;
}

CellColors colors(std::int64_t count, std::int64_t divisor, const AppPalette& palette)
{
    const std::optional<double> opacity = fillOpacity(count, divisor);
    if (!opacity) return {palette.elevatedCard, palette.border};
    QColor fill = palette.accent;
    fill.setAlphaF(static_cast<float>(*opacity));
    QColor outline = palette.accent;
    outline.setAlphaF(0.45f);
    return {fill, outline};
}

} // namespace oxbeam::HeatmapIntensity
