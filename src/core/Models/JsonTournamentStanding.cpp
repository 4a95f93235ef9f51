#include "Models/JsonTournamentStanding.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<TournamentStanding>::encode(const TournamentStanding& standing)
{
    return JsonObjectWriter()
        .put("id", standing.id)
        .put("playerId", standing.playerId)
        .put("played", standing.played)
        .put("wins", standing.wins)
        .put("losses", standing.losses)
        .put("points", standing.points)
        .put("seed", standing.seed)
        .take();
}

TournamentStanding JsonCodec<TournamentStanding>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return TournamentStanding{
        .id = member.required<Uuid>("id"),
        .playerId = member.required<Uuid>("playerId"),
        .played = member.required<std::int64_t>("played"),
        .wins = member.required<std::int64_t>("wins"),
        .losses = member.required<std::int64_t>("losses"),
        .points = member.required<std::int64_t>("points"),
        .seed = member.required<std::int64_t>("seed"),
    };
}

} // namespace oxbeam
