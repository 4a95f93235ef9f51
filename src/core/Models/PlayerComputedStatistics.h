#pragma once

#include "Models/MatchPerformancePoint.h"
#include "Models/Uuid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace oxbeam {

// One player's statistics, derived from the stored matches whenever they are needed.
// An absent value means "no data", never 0. Percentages run from 0 to 100, averages are per
// three darts.
struct PlayerComputedStatistics {
    Uuid playerId;
    // Finished matches only.
    std::int64_t matchesPlayed;
    // Won or shared.
    std::int64_t matchesWon;
    std::int64_t matchesLost;
    std::optional<double> winPercentage;
    std::optional<std::int64_t> totalRecordedDarts;
    std::optional<std::int64_t> totalPointsFromRecordedDarts;
    // Quick scores included.
    std::int64_t totalPointsAllVisits;
    std::optional<double> threeDartAverage;
    std::optional<std::int64_t> bestVisit;
    std::int64_t count180s;
    std::int64_t bustsCount;
    std::optional<double> checkoutPercentage;
    std::optional<std::int64_t> highestCheckout;
    // x01: over the first nine darts of each match.
    std::optional<double> firstNineAverage;
    std::optional<double> missPercentage;
    // Sector (1 to 20, 25) to darts that hit it; sectors never hit have no entry.
    std::map<std::int64_t, std::int64_t> sectorHitCounts;
    // One point per counted match, oldest first.
    std::vector<MatchPerformancePoint> performanceHistory;

    friend bool operator==(const PlayerComputedStatistics&, const PlayerComputedStatistics&) = default;
};

} // namespace oxbeam
