#pragma once

#include "DesignSystem/AppPalette.h"

#include <QColor>

#include <cstdint>
#include <map>
#include <optional>

namespace oxbeam {

// How strongly a sector's cell of the heat map is coloured: its count against the largest
// count of the map.
namespace HeatmapIntensity {

using Counts = std::map<std::int64_t, std::int64_t>;

struct CellColors {
    QColor fill;
    QColor outline;

    friend bool operator==(const CellColors&, const CellColors&) = default;
};

// The largest count, or 1 when the map is empty or its largest count is below 1.
std::int64_t divisor(const Counts& counts);
// The count of a sector; 0 when it has none.
std::int64_t count(const Counts& counts, std::int64_t sector);
// The accent's opacity for a count of at least 1: max(count / divisor, 0.18) × 0.55; none below 1.
std::optional<double> fillOpacity(std::int64_t count, std::int64_t divisor);
// A hit sector in the accent, a sector without hits in the elevated card colour and the border.
CellColors colors(std::int64_t count, std::int64_t divisor, const AppPalette& palette);

} // namespace HeatmapIntensity

} // namespace oxbeam
