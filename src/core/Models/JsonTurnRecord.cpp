/*
 * Turns one turn of a match into a JSON object and back, nesting its darts and, where present, its
 * quick score entry through their own codecs.
 */
#include "Models/JsonTurnRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<TurnRecord>::encode(const TurnRecord& turn)
{
    // inputMethod and quickScoreEntry are the two members that may be absent, and decode reads the
    // same two as optional. Moving a member between put and putOptional here needs the same move
    // there, or a turn written without it may not read back.
    return JsonObjectWriter()
        .put("id", turn.id)
        .put("playerId", turn.playerId)
        .put("roundNumber", turn.roundNumber)
        .put("turnIndex", turn.turnIndex)
        .putOptional("inputMethod", turn.inputMethod)
        .put("darts", turn.darts)
        .putOptional("quickScoreEntry", turn.quickScoreEntry)
        .put("totalPointsScored", turn.totalPointsScored)
        .put("scoreBefore", turn.scoreBefore)
        .put("scoreAfter", turn.scoreAfter)
        .put("isBust", turn.isBust)
        .put("isSkipped", turn.isSkipped)
        .put("isWinningTurn", turn.isWinningTurn)
        .put("timestamp", turn.timestamp)
        .take();
}

TurnRecord JsonCodec<TurnRecord>::decode(JsonValue& value)
{
    TurnRecord record;
    // The total and the scores before and after are taken as the text gives them; none is worked
    // out from the others or compared with them here.
    JsonObjectReader(value)
        .required("id", record.id)
        .required("playerId", record.playerId)
        .required("roundNumber", record.roundNumber)
        .required("turnIndex", record.turnIndex)
        .optional("inputMethod", record.inputMethod)
        .required("darts", record.darts)
        .optional("quickScoreEntry", record.quickScoreEntry)
        .required("totalPointsScored", record.totalPointsScored)
        .required("scoreBefore", record.scoreBefore)
        .required("scoreAfter", record.scoreAfter)
        .required("isBust", record.isBust)
        .required("isSkipped", record.isSkipped)
        .required("isWinningTurn", record.isWinningTurn)
        .required("timestamp", record.timestamp)
        .read();
    return record;
}

} // namespace oxbeam
