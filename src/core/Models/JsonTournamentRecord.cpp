/*
 * Turns a whole tournament into one JSON object and back, with its rules and matches nested
 * inside, so that a match is spelled by its own codec and not here.
 */
#include "Models/JsonTournamentRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<TournamentRecord>::encode(const TournamentRecord& tournament)
{
    // winnerId is the one member put as optional, matching decode.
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

TournamentRecord JsonCodec<TournamentRecord>::decode(JsonValue& value)
{
    // Starts from recordWithUnreadRules, not from a plain default as the match codec does; the
    // "rules" member read below then fills in the rules.
    auto record = recordWithUnreadRules<TournamentRecord>();
    JsonObjectReader(value)
        .required("id", record.id)
        .required("name", record.name)
        .required("format", record.format)
        .required("seedingMode", record.seedingMode)
        .required("rules", record.rules)
        .required("participantIds", record.participantIds)
        .required("matches", record.matches)
        .optional("winnerId", record.winnerId)
        .required("createdAt", record.createdAt)
        .read();
    return record;
}

} // namespace oxbeam
