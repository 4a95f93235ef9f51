/*
 * Converts one point of a player's performance history to a JSON object and back; the list in
 * PlayerComputedStatistics goes through this form point by point.
 */
#include "Models/JsonMatchPerformancePoint.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<MatchPerformancePoint>::encode(const MatchPerformancePoint& point)
{
    return JsonObjectWriter()
        .put("id", point.id)
        .put("date", point.date)
        .put("gameMode", point.gameMode)
        .putOptional("threeDartAverage", point.threeDartAverage)
        .put("won", point.won)
        .take();
}

MatchPerformancePoint JsonCodec<MatchPerformancePoint>::decode(JsonValue& value)
{
    MatchPerformancePoint record;
    // Only threeDartAverage may be missing or null, and it then stays without a value rather than
    // becoming 0.
    JsonObjectReader(value)
        .required("id", record.id)
        .required("date", record.date)
        .required("gameMode", record.gameMode)
        .optional("threeDartAverage", record.threeDartAverage)
        .required("won", record.won)
        .read();
    return record;
}

} // namespace oxbeam
