/*
 * Converts a whole match, finished or still running, to one JSON object and back. It is the outer
 * level of a nested form: rules, participants, darts, turns and events are each handed to the
 * codec of their own type, picked by the field's type. A fault inside one of them travels up
 * through the reader here, which puts the member name in front of its path, so a bad kind in an
 * event is reported below "events".
 */
#include "Models/JsonMatchStateSnapshot.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<MatchStateSnapshot>::encode(const MatchStateSnapshot& match)
{
    // The five optional members vanish when they have no value, so a match without a winner has no
    // winnerId. The lists are always written, even when empty, because decode requires them.
    return JsonObjectWriter()
        .put("id", match.id)
        .put("rules", match.rules)
        .put("orderedPlayerIds", match.orderedPlayerIds)
        .put("participants", match.participants)
        .putOptional("currentPlayerId", match.currentPlayerId)
        .put("currentTurnId", match.currentTurnId)
        .put("currentRound", match.currentRound)
        .put("currentLegNumber", match.currentLegNumber)
        .put("currentSetNumber", match.currentSetNumber)
        .put("legStartingPlayerIndex", match.legStartingPlayerIndex)
        .put("extraSuddenDeathRounds", match.extraSuddenDeathRounds)
        .put("totalCompletedTurns", match.totalCompletedTurns)
        .put("currentVisitDarts", match.currentVisitDarts)
        .put("scoreAtStartOfVisit", match.scoreAtStartOfVisit)
        .put("openedDoubleInAtStartOfVisit", match.openedDoubleInAtStartOfVisit)
        .put("status", match.status)
        .putOptional("winnerId", match.winnerId)
        .put("coWinnerIds", match.coWinnerIds)
        .put("turns", match.turns)
        .put("events", match.events)
        .put("startedAt", match.startedAt)
        .putOptional("finishedAt", match.finishedAt)
        .put("lastUpdatedAt", match.lastUpdatedAt)
        .putOptional("tournamentId", match.tournamentId)
        .putOptional("tournamentMatchId", match.tournamentMatchId)
        .take();
}

MatchStateSnapshot JsonCodec<MatchStateSnapshot>::decode(JsonValue& value)
{
    // Plain default construction is not possible because GameRules has no default constructor, so
    // the record starts with placeholder rules. The "rules" member is required below, so they are
    // replaced before the record is returned.
    auto record = recordWithUnreadRules<MatchStateSnapshot>();
    // Each member is read on its own: nothing here compares them, for example whether
    // currentPlayerId occurs in orderedPlayerIds or finishedAt agrees with status. Code that
    // relies on such links has to check them itself.
    JsonObjectReader(value)
        .required("id", record.id)
        .required("rules", record.rules)
        .required("orderedPlayerIds", record.orderedPlayerIds)
        .required("participants", record.participants)
        .optional("currentPlayerId", record.currentPlayerId)
        .required("currentTurnId", record.currentTurnId)
        .required("currentRound", record.currentRound)
        .required("currentLegNumber", record.currentLegNumber)
        .required("currentSetNumber", record.currentSetNumber)
        .required("legStartingPlayerIndex", record.legStartingPlayerIndex)
        .required("extraSuddenDeathRounds", record.extraSuddenDeathRounds)
        .required("totalCompletedTurns", record.totalCompletedTurns)
        .required("currentVisitDarts", record.currentVisitDarts)
        .required("scoreAtStartOfVisit", record.scoreAtStartOfVisit)
        .required("openedDoubleInAtStartOfVisit", record.openedDoubleInAtStartOfVisit)
        .required("status", record.status)
        .optional("winnerId", record.winnerId)
        .required("coWinnerIds", record.coWinnerIds)
        .required("turns", record.turns)
        .required("events", record.events)
        .required("startedAt", record.startedAt)
        .optional("finishedAt", record.finishedAt)
        .required("lastUpdatedAt", record.lastUpdatedAt)
        .optional("tournamentId", record.tournamentId)
        .optional("tournamentMatchId", record.tournamentMatchId)
        .read();
    return record;
}

} // namespace oxbeam
