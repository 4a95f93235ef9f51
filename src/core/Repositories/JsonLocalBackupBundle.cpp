#include "Repositories/JsonLocalBackupBundle.h"

#include "Models/JsonAppSettingsModel.h"
#include "Models/JsonMatchStateSnapshot.h"
#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"
#include "Models/JsonPlayerGroupPreset.h"
#include "Models/JsonPlayerProfile.h"
#include "Models/JsonText.h"
#include "Models/JsonTournamentRecord.h"

namespace oxbeam {

nlohmann::json JsonCodec<LocalBackupBundle>::encode(const LocalBackupBundle& bundle)
{
    return JsonObjectWriter()
        .put("version", bundle.version)
        .put("exportedAt", bundle.exportedAt)
        .put("players", bundle.players)
        .put("playerGroups", bundle.playerGroups)
        .put("matches", bundle.matches)
        .put("tournaments", bundle.tournaments)
        .put("settings", bundle.settings)
        .take();
}

LocalBackupBundle JsonCodec<LocalBackupBundle>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return LocalBackupBundle{
        .version = member.required<std::int64_t>("version"),
        .exportedAt = member.required<Date>("exportedAt"),
        .players = member.required<std::vector<PlayerProfile>>("players"),
        .playerGroups = member.required<std::vector<PlayerGroupPreset>>("playerGroups"),
        .matches = member.required<std::vector<MatchStateSnapshot>>("matches"),
        .tournaments = member.required<std::vector<TournamentRecord>>("tournaments"),
        .settings = member.required<AppSettingsModel>("settings"),
    };
}

std::string encodeBackupBundle(const LocalBackupBundle& bundle)
{
    return writeJsonText(toJson(bundle));
}

LocalBackupBundle decodeBackupBundle(std::string_view bytes)
{
    return fromJson<LocalBackupBundle>(parseJsonText(bytes));
}

} // namespace oxbeam
