#include "Models/JsonGameEventRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<GameEventRecord>::encode(const GameEventRecord& event)
{
    return JsonObjectWriter()
        .put("id", event.id)
        .put("kind", event.kind)
        .putOptional("playerId", event.playerId)
        .put("roundNumber", event.roundNumber)
        .put("summary", event.summary)
        .put("timestamp", event.timestamp)
        .take();
}

GameEventRecord JsonCodec<GameEventRecord>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return GameEventRecord{
        .id = member.required<Uuid>("id"),
        .kind = member.required<GameEventKind>("kind"),
        .playerId = member.optional<Uuid>("playerId"),
        .roundNumber = member.required<std::int64_t>("roundNumber"),
        .summary = member.required<std::string>("summary"),
        .timestamp = member.required<Date>("timestamp"),
    };
}

} // namespace oxbeam
