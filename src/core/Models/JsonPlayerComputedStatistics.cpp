#include "Models/JsonPlayerComputedStatistics.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<PlayerComputedStatistics>::encode(const PlayerComputedStatistics& statistics)
{
    return JsonObjectWriter()
        .put("playerId", statistics.playerId)
        .put("matchesPlayed", statistics.matchesPlayed)
        .put("matchesWon", statistics.matchesWon)
        .put("matchesLost", statistics.matchesLost)
        .putOptional("winPercentage", statistics.winPercentage)
        .putOptional("totalRecordedDarts", statistics.totalRecordedDarts)
        .putOptional("totalPointsFromRecordedDarts", statistics.totalPointsFromRecordedDarts)
        .put("totalPointsAllVisits", statistics.totalPointsAllVisits)
        .putOptional("threeDartAverage", statistics.threeDartAverage)
        .putOptional("bestVisit", statistics.bestVisit)
        .put("count180s", statistics.count180s)
        .put("bustsCount", statistics.bustsCount)
        .putOptional("checkoutPercentage", statistics.checkoutPercentage)
        .putOptional("highestCheckout", statistics.highestCheckout)
        .putOptional("firstNineAverage", statistics.firstNineAverage)
        .putOptional("missPercentage", statistics.missPercentage)
        .put("sectorHitCounts", statistics.sectorHitCounts)
        .put("performanceHistory", statistics.performanceHistory)
        .take();
}

PlayerComputedStatistics JsonCodec<PlayerComputedStatistics>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return PlayerComputedStatistics{
        .playerId = member.required<Uuid>("playerId"),
        .matchesPlayed = member.required<std::int64_t>("matchesPlayed"),
        .matchesWon = member.required<std::int64_t>("matchesWon"),
        .matchesLost = member.required<std::int64_t>("matchesLost"),
        .winPercentage = member.optional<double>("winPercentage"),
        .totalRecordedDarts = member.optional<std::int64_t>("totalRecordedDarts"),
        .totalPointsFromRecordedDarts = member.optional<std::int64_t>("totalPointsFromRecordedDarts"),
        .totalPointsAllVisits = member.required<std::int64_t>("totalPointsAllVisits"),
        .threeDartAverage = member.optional<double>("threeDartAverage"),
        .bestVisit = member.optional<std::int64_t>("bestVisit"),
        .count180s = member.required<std::int64_t>("count180s"),
        .bustsCount = member.required<std::int64_t>("bustsCount"),
        .checkoutPercentage = member.optional<double>("checkoutPercentage"),
        .highestCheckout = member.optional<std::int64_t>("highestCheckout"),
        .firstNineAverage = member.optional<double>("firstNineAverage"),
        .missPercentage = member.optional<double>("missPercentage"),
        .sectorHitCounts = member.required<std::map<std::int64_t, std::int64_t>>("sectorHitCounts"),
        .performanceHistory = member.required<std::vector<MatchPerformancePoint>>("performanceHistory"),
    };
}

} // namespace oxbeam
