#include "Models/DartHit.h"

namespace oxbeam {

std::string DartHit::displayLabel() const
{
    if (multiplier == DartMultiplier::miss || sector == 0) return "Miss";
    // The treble bull does not exist; it reads like the single bull rather than "T25".
    if (sector == 25) return multiplier == DartMultiplier::double_ ? "Bull (50)" : "25";
    return std::string(shortPrefix(multiplier)) + std::to_string(sector);
}

std::string joinedDisplayLabels(const std::vector<DartHit>& darts, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < darts.size(); ++i) {
        if (i != 0) text += separator;
        text += darts[i].displayLabel();
    }
    return text;
}

} // namespace oxbeam
