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

MatchPerformancePoint JsonCodec<MatchPerformancePoint>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return MatchPerformancePoint{
        .id = member.required<Uuid>("id"),
        .date = member.required<Date>("date"),
        .gameMode = member.required<GameMode>("gameMode"),
        .threeDartAverage = member.optional<double>("threeDartAverage"),
        .won = member.required<bool>("won"),
    };
}

} // namespace oxbeam
