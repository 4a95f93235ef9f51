/*
 * Converts a player's profile to a JSON object and back, with avatarInitials as its only optional
 * member.
 */
#include "Models/JsonPlayerProfile.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<PlayerProfile>::encode(const PlayerProfile& player)
{
    // botDifficulty is written for human players too, whatever isBot says, because decode requires
    // it.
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

PlayerProfile JsonCodec<PlayerProfile>::decode(JsonValue& value)
{
    PlayerProfile record;
    // A missing or null avatarInitials gives no value; no initials are derived from displayName
    // here, so that is left to whoever uses the profile.
    JsonObjectReader(value)
        .required("id", record.id)
        .required("displayName", record.displayName)
        .required("colorHex", record.colorHex)
        .optional("avatarInitials", record.avatarInitials)
        .required("isBot", record.isBot)
        .required("botDifficulty", record.botDifficulty)
        .required("createdAt", record.createdAt)
        .read();
    return record;
}

} // namespace oxbeam
