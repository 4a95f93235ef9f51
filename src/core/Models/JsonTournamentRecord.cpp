#include "Models/JsonTournamentRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<TournamentRecord>::encode(const TournamentRecord& tournament)
{
    return JsonObjectWriter()
        .put("id", tournament.id)
        .put("name", tournament.name)
        .put("format", tournament.format)
        .put("seedingMode", tournament.seedingMode)
        .put("rules", tournament.rules)
        .put("participantIds", tournament.participantIds)
        .put("matches", tournament.matches)
        .putOptional("winnerId", tournament.winnerId)
        .put("createdAt", tournament.createdAt)
        .take();
}

TournamentRecord JsonCodec<TournamentRecord>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return TournamentRecord{
        .id = member.required<Uuid>("id"),
        .name = member.required<std::string>("name"),
        .format = member.required<TournamentFormat>("format"),
        .seedingMode = member.required<TournamentSeedingMode>("seedingMode"),
        .rules = member.required<GameRules>("rules"),
        .participantIds = member.required<std::vector<Uuid>>("participantIds"),
        .matches = member.required<std::vector<TournamentMatchRecord>>("matches"),
        .winnerId = member.optional<Uuid>("winnerId"),
        .createdAt = member.required<Date>("createdAt"),
    };
}

} // namespace oxbeam
