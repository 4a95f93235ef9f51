#pragma once

#include "Models/DartHit.h"
#include "Models/DartMultiplier.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/Uuid.h"

#include <cstdint>
#include <optional>

namespace oxbeam {

// The wedge the board marks as the current target: shanghai's round number (20 at most),
// the current player's next number in around the clock, nothing in every other mode.
std::optional<int> highlightedTargetSector(const MatchStateSnapshot& match);

// The dart of a number-grid button: the number with the chosen multiplier; the bull is a
// double only with Double chosen, so Triple gives a single bull.
DartHit gridDart(const Uuid& id, std::int64_t sector, DartMultiplier chosen);

} // namespace oxbeam
