/*
 * Turns a tournament match into a JSON object and back, with both directions naming the same
 * members and pairing putOptional with optional, so a change to one list needs the same change in
 * the other.
 */
#include "Models/JsonTournamentMatchRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<TournamentMatchRecord>::encode(const TournamentMatchRecord& pairing)
{
    // The order of these calls does not reach the text, since writeJsonText sorts members by name.
    // An empty optional is not spelled as null: JsonReadContext counts null for an absent value as
    // something the writer would not produce.
    return JsonObjectWriter()
        .put("id", pairing.id)
        .put("roundIndex", pairing.roundIndex)
        .put("matchNumberInRound", pairing.matchNumberInRound)
        .putOptional("player1Id", pairing.player1Id)
        .putOptional("player2Id", pairing.player2Id)
        .putOptional("winnerId", pairing.winnerId)
        .put("isBye", pairing.isBye)
        .putOptional("linkedMatchId", pairing.linkedMatchId)
        .putOptional("nextTournamentMatchId", pairing.nextTournamentMatchId)
        .put("nextSlotIsPlayer1", pairing.nextSlotIsPlayer1)
        .putOptional("player1ScoreSummary", pairing.player1ScoreSummary)
        .putOptional("player2ScoreSummary", pairing.player2ScoreSummary)
        .take();
}

TournamentMatchRecord JsonCodec<TournamentMatchRecord>::decode(JsonValue& value)
{
    TournamentMatchRecord record;
    // The chain is handed the record's own fields, so the record must exist before it and is ready
    // only after read().
    JsonObjectReader(value)
        .required("id", record.id)
        .required("roundIndex", record.roundIndex)
        .required("matchNumberInRound", record.matchNumberInRound)
        .optional("player1Id", record.player1Id)
        .optional("player2Id", record.player2Id)
        .optional("winnerId", record.winnerId)
        .required("isBye", record.isBye)
        .optional("linkedMatchId", record.linkedMatchId)
        .optional("nextTournamentMatchId", record.nextTournamentMatchId)
        .required("nextSlotIsPlayer1", record.nextSlotIsPlayer1)
        .optional("player1ScoreSummary", record.player1ScoreSummary)
        .optional("player2ScoreSummary", record.player2ScoreSummary)
        .read();
    return record;
}

} // namespace oxbeam
