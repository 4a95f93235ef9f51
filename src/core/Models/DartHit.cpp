#include "Models/DartHit.h"

namespace oxbeam {

std::string DartHit::displayLabel() const
{
    if (multiplier == DartMultiplier::miss || sector == 0) return "Miss";
    // The treble bull does not exist; it reads like the single bull rather than "T25".
    if (sector == 25) return multiplier == DartMultiplier::double_ ? "Bull (50)" : "25";
    return std::string(shortPrefix(multiplier)) + std::to_string(sector);
}

} // namespace oxbeam
