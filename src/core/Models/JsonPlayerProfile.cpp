#include "Models/JsonPlayerProfile.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<PlayerProfile>::encode(const PlayerProfile& player)
{
    return JsonObjectWriter()
        .put("id", player.id)
        .put("displayName", player.displayName)
        .put("colorHex", player.colorHex)
        .putOptional("avatarInitials", player.avatarInitials)
        .put("isBot", player.isBot)
        .put("botDifficulty", player.botDifficulty)
        .put("createdAt", player.createdAt)
        .take();
}

PlayerProfile JsonCodec<PlayerProfile>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return PlayerProfile{
        .id = member.required<Uuid>("id"),
        .displayName = member.required<std::string>("displayName"),
        .colorHex = member.required<std::string>("colorHex"),
        .avatarInitials = member.optional<std::string>("avatarInitials"),
        .isBot = member.required<bool>("isBot"),
        .botDifficulty = member.required<BotDifficulty>("botDifficulty"),
        .createdAt = member.required<Date>("createdAt"),
    };
}

} // namespace oxbeam
