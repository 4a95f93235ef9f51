/*
 * Converts a player's computed statistics to a JSON object and back. Half of the eighteen members
 * are optional: a figure with no value is left out instead of being written as 0, so a reader can
 * tell "nothing to measure" from a measured zero. Nothing is recalculated on the way in.
 */
#include "Models/JsonPlayerComputedStatistics.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<PlayerComputedStatistics>::encode(const PlayerComputedStatistics& statistics)
{
    // An absent winPercentage leaves no member, while 0 is written and comes back as 0. A switch
    // between put and putOptional has to be mirrored in decode by required and optional.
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

PlayerComputedStatistics JsonCodec<PlayerComputedStatistics>::decode(JsonValue& value)
{
    PlayerComputedStatistics record;
    // Derived figures are taken as they stand: matchesPlayed 10 with matchesWon 7 and matchesLost
    // 5 reads without an error. The performance history is read point by point by its own codec,
    // and a fault there surfaces with performanceHistory at the front of its path.
    JsonObjectReader(value)
        .required("playerId", record.playerId)
        .required("matchesPlayed", record.matchesPlayed)
        .required("matchesWon", record.matchesWon)
        .required("matchesLost", record.matchesLost)
        .optional("winPercentage", record.winPercentage)
        .optional("totalRecordedDarts", record.totalRecordedDarts)
        .optional("totalPointsFromRecordedDarts", record.totalPointsFromRecordedDarts)
        .required("totalPointsAllVisits", record.totalPointsAllVisits)
        .optional("threeDartAverage", record.threeDartAverage)
        .optional("bestVisit", record.bestVisit)
        .required("count180s", record.count180s)
        .required("bustsCount", record.bustsCount)
        .optional("checkoutPercentage", record.checkoutPercentage)
        .optional("highestCheckout", record.highestCheckout)
        .optional("firstNineAverage", record.firstNineAverage)
        .optional("missPercentage", record.missPercentage)
        .required("sectorHitCounts", record.sectorHitCounts)
        .required("performanceHistory", record.performanceHistory)
        .read();
    // Optional figures that were missing or null have no value here, so callers must test them
    // before use.
    return record;
}

} // namespace oxbeam
