#include "Repositories/JsonLocalBackupBundle.h"

#include "Models/JsonAppSettingsModel.h"
#include "Models/JsonDecodingError.h"
#include "Models/JsonMatchStateSnapshot.h"
#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"
#include "Models/JsonPlayerGroupPreset.h"
#include "Models/JsonPlayerProfile.h"
#include "Models/JsonText.h"
#include "Models/JsonTournamentRecord.h"

namespace oxbeam {

namespace {

// Far deeper than any bundle (a dart sits seven levels down), far shallower than what would
// exhaust the stack of the recursive parts of reading (error texts print the offending value).
constexpr std::size_t maxNestingDepth = 64;

// The bracket depth of the text, strings skipped. Exact for valid JSON; anything invalid is
// refused by the parser anyway.
bool nestsTooDeeply(std::string_view text)
{
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxNestingDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

} // namespace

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
    if (nestsTooDeeply(bytes)) {
        throw JsonDecodingError("nested more than " + std::to_string(maxNestingDepth) + " levels deep");
    }
    return fromJson<LocalBackupBundle>(parseJsonText(bytes));
}

} // namespace oxbeam
