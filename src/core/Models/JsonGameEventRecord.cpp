/*
 * Turns a game event into a JSON object and back. Both directions spell the same six member names,
 * so a rename must be made in encode and decode together, or what one writes the other rejects.
 */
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

GameEventRecord JsonCodec<GameEventRecord>::decode(JsonValue& value)
{
    // The reader keeps pointers to these fields until read() returns, so the record is declared
    // before it.
    GameEventRecord record;
    JsonObjectReader(value)
        .required("id", record.id)
        .required("kind", record.kind)
        .optional("playerId", record.playerId)
        .required("roundNumber", record.roundNumber)
        .required("summary", record.summary)
        .required("timestamp", record.timestamp)
        .read();
    return record;
}

} // namespace oxbeam
