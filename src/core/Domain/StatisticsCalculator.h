#pragma once

#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerComputedStatistics.h"
#include "Models/Uuid.h"

#include <vector>

namespace oxbeam::StatisticsCalculator {

// One player's figures over the finished matches they took part in, oldest match first.
// Computed afresh on every call; nothing is kept. Figures without data are absent, not 0.
//
// The checkout percentage never passes 100: a leg won by a quick score counts a finish but
// no attempt, so each such finish counts as one attempt as well, and no match counts fewer
// attempts than finishes. The stored counters themselves are read as the engine wrote them.
PlayerComputedStatistics computeStatistics(const Uuid& playerId, const std::vector<MatchStateSnapshot>& matches);

} // namespace oxbeam::StatisticsCalculator
