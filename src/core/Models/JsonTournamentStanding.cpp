/*
 * Turns one row of a standings table into a flat JSON object and back, with the same members in
 * both directions and none of them optional.
 */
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

TournamentStanding JsonCodec<TournamentStanding>::decode(JsonValue& value)
{
    TournamentStanding record;
    // A JsonDecodingError thrown while reading passes straight through decode, so the caller gets
    // either a full record or none. The value is consumed here and cannot be decoded a second
    // time.
    JsonObjectReader(value)
        .required("id", record.id)
        .required("playerId", record.playerId)
        .required("played", record.played)
        .required("wins", record.wins)
        .required("losses", record.losses)
        .required("points", record.points)
        .required("seed", record.seed)
        .read();
    return record;
}

} // namespace oxbeam
