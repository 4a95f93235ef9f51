/*
 * Converts a named group of players to a JSON object and back. The group holds only player ids,
 * not profiles, and nothing here checks that those players exist; all four members are required,
 * so an empty group still needs its playerIds list.
 */
#include "Models/JsonPlayerGroupPreset.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<PlayerGroupPreset>::encode(const PlayerGroupPreset& group)
{
    return JsonObjectWriter()
        .put("id", group.id)
        .put("name", group.name)
        .put("playerIds", group.playerIds)
        .put("createdAt", group.createdAt)
        .take();
}

PlayerGroupPreset JsonCodec<PlayerGroupPreset>::decode(JsonValue& value)
{
    PlayerGroupPreset record;
    JsonObjectReader(value)
        .required("id", record.id)
        .required("name", record.name)
        .required("playerIds", record.playerIds)
        .required("createdAt", record.createdAt)
        .read();
    return record;
}

} // namespace oxbeam
