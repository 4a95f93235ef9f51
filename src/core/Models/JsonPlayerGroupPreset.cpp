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

PlayerGroupPreset JsonCodec<PlayerGroupPreset>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return PlayerGroupPreset{
        .id = member.required<Uuid>("id"),
        .name = member.required<std::string>("name"),
        .playerIds = member.required<std::vector<Uuid>>("playerIds"),
        .createdAt = member.required<Date>("createdAt"),
    };
}

} // namespace oxbeam
