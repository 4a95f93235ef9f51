#include "Domain/StatisticsCalculator.h"

#include "Models/SaturatingMath.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace oxbeam::StatisticsCalculator {

namespace {

bool isBoardSector(std::int64_t sector)
{
    return (sector >= 1 && sector <= 20) || sector == 25;
}

bool wonMatch(const MatchStateSnapshot& match, const Uuid& playerId)
{
    return match.winnerId == playerId
           || std::find(match.coWinnerIds.begin(), match.coWinnerIds.end(), playerId) != match.coWinnerIds.end();
}

// Darts a visit took for the first nine: its own darts, else the count given with a quick
// score. A quick score without a usable count took no known darts.
std::optional<std::int64_t> firstNineDartsOf(const TurnRecord& visit)
{
    if (!visit.darts.empty()) return static_cast<std::int64_t>(visit.darts.size());
    if (visit.quickScoreEntry && visit.quickScoreEntry->dartsUsed && *visit.quickScoreEntry->dartsUsed > 0) {
        return *visit.quickScoreEntry->dartsUsed;
    }
    return std::nullopt;
}

} // namespace

PlayerComputedStatistics computeStatistics(const Uuid& playerId, const std::vector<MatchStateSnapshot>& matches)
{
    std::int64_t matchesWon = 0;
    std::int64_t recordedDarts = 0;
    std::int64_t recordedPoints = 0;
    bool hasRecordedDarts = false;
    std::int64_t pointsAllVisits = 0;
    std::int64_t dartCount = 0;
    std::int64_t missCount = 0;
    // Indexed by sector, 1 to 20 and 25; turned into the map at the end.
    std::array<std::int64_t, 26> sectorHits{};
    std::int64_t firstNineDarts = 0;
    std::int64_t firstNinePoints = 0;
    std::optional<std::int64_t> bestVisit;
    std::int64_t count180s = 0;
    std::int64_t busts = 0;
    std::int64_t checkoutAttempts = 0;
    std::int64_t successfulCheckouts = 0;
    std::optional<std::int64_t> highestCheckout;
    std::int64_t matchesPlayed = 0;
    std::vector<MatchPerformancePoint> history;

    // Every figure but the history is a sum or a maximum over matches, so the matches are
    // read in stored order (one sequential pass over the store) and only the small history
    // points are sorted by start afterwards.
    for (const MatchStateSnapshot& match : matches) {
        if (match.status != MatchStatus::finished) continue;
        const auto entry = match.participants.find(playerId);
        if (entry == match.participants.end()) continue;
        const MatchParticipantState& player = entry->second;
        ++matchesPlayed;
        const bool won = wonMatch(match, playerId);
        if (won) ++matchesWon;

        if (player.recordedDartsCount > 0) {
            add(recordedDarts, player.recordedDartsCount);
            add(recordedPoints, player.recordedPointsFromDarts);
            hasRecordedDarts = true;
        }

        const bool x01 = match.rules.gameMode == GameMode::x01;
        std::int64_t dartsThisMatch = 0;
        std::int64_t quickScoreFinishes = 0;
        for (const TurnRecord& visit : match.turns) {
            if (visit.playerId != playerId) continue;

            if (!visit.isBust && !visit.isSkipped) add(pointsAllVisits, visit.totalPointsScored);
            if (x01 && visit.quickScoreEntry && visit.isWinningTurn && !visit.isBust) ++quickScoreFinishes;

            for (const DartHit& dart : visit.darts) {
                ++dartCount;
                // Sector 0 is a miss; a sector off the board can only come from a damaged file
                // and hit nothing either.
                if (dart.multiplier == DartMultiplier::miss || !isBoardSector(dart.sector)) {
                    ++missCount;
                } else {
                    ++sectorHits[static_cast<std::size_t>(dart.sector)];
                }
            }

            if (x01 && dartsThisMatch < 9 && !visit.isSkipped) {
                if (const auto darts = firstNineDartsOf(visit)) {
                    add(firstNineDarts, *darts);
                    add(dartsThisMatch, *darts);
                    if (!visit.isBust) add(firstNinePoints, visit.totalPointsScored);
                }
            }
        }

        if (player.bestVisitScore > 0) bestVisit = std::max(bestVisit.value_or(0), player.bestVisitScore);

        add(count180s, player.recorded180s);
        add(busts, player.bustsCount);
        // A finish entered as a quick score is a success without a counted attempt; it counts as
        // one attempt too. No match counts fewer attempts than finishes, whatever its file says,
        // so the percentage stays within 0 to 100.
        const std::int64_t successes = std::max<std::int64_t>(player.successfulCheckouts, 0);
        add(successfulCheckouts, successes);
        add(checkoutAttempts, std::max(plus(player.checkoutAttempts, quickScoreFinishes), successes));

        if (player.highestCheckout) highestCheckout = std::max(highestCheckout.value_or(0), *player.highestCheckout);

        std::optional<double> matchAverage;
        if (player.recordedDartsCount >= 1) {
            matchAverage = static_cast<double>(player.recordedPointsFromDarts)
                           / static_cast<double>(player.recordedDartsCount) * 3.0;
        }
        history.push_back(MatchPerformancePoint{
            .id = match.id,
            .date = match.startedAt,
            .gameMode = match.rules.gameMode,
            .threeDartAverage = matchAverage,
            .won = won,
        });
    }

    std::map<std::int64_t, std::int64_t> sectorHitCounts;
    for (std::size_t sector = 1; sector < sectorHits.size(); ++sector) {
        if (sectorHits[sector] > 0) sectorHitCounts.emplace(static_cast<std::int64_t>(sector), sectorHits[sector]);
    }

    // Oldest first; a stable sort keeps matches with equal start times in the given order.
    std::stable_sort(history.begin(), history.end(),
                     [](const MatchPerformancePoint& a, const MatchPerformancePoint& b) { return a.date < b.date; });

    const auto ratio = [](std::int64_t part, std::int64_t whole) {
        return static_cast<double>(part) / static_cast<double>(whole);
    };

    PlayerComputedStatistics result{
        .playerId = playerId,
        .matchesPlayed = matchesPlayed,
        .matchesWon = matchesWon,
        .matchesLost = std::max<std::int64_t>(matchesPlayed - matchesWon, 0),
        .winPercentage = matchesPlayed > 0 ? std::optional{ratio(matchesWon, matchesPlayed) * 100.0} : std::nullopt,
        .totalRecordedDarts = hasRecordedDarts ? std::optional{recordedDarts} : std::nullopt,
        .totalPointsFromRecordedDarts = hasRecordedDarts ? std::optional{recordedPoints} : std::nullopt,
        .totalPointsAllVisits = pointsAllVisits,
        .threeDartAverage = hasRecordedDarts ? std::optional{ratio(recordedPoints, recordedDarts) * 3.0} : std::nullopt,
        .bestVisit = bestVisit,
        .count180s = count180s,
        .bustsCount = busts,
        .checkoutPercentage = checkoutAttempts > 0
                                  ? std::optional{ratio(successfulCheckouts, checkoutAttempts) * 100.0}
                                  : std::nullopt,
        .highestCheckout = highestCheckout,
        .firstNineAverage = firstNineDarts > 0 ? std::optional{ratio(firstNinePoints, firstNineDarts) * 3.0}
                                               : std::nullopt,
        .missPercentage = dartCount > 0 ? std::optional{ratio(missCount, dartCount) * 100.0} : std::nullopt,
        .sectorHitCounts = std::move(sectorHitCounts),
        .performanceHistory = std::move(history),
    };
    return result;
}

} // namespace oxbeam::StatisticsCalculator
