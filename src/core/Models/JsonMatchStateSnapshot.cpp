#include "Models/JsonMatchStateSnapshot.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<MatchStateSnapshot>::encode(const MatchStateSnapshot& match)
{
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

MatchStateSnapshot JsonCodec<MatchStateSnapshot>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return MatchStateSnapshot{
        .id = member.required<Uuid>("id"),
        .rules = member.required<GameRules>("rules"),
        .orderedPlayerIds = member.required<std::vector<Uuid>>("orderedPlayerIds"),
        .participants = member.required<std::map<Uuid, MatchParticipantState>>("participants"),
        .currentPlayerId = member.optional<Uuid>("currentPlayerId"),
        .currentTurnId = member.required<Uuid>("currentTurnId"),
        .currentRound = member.required<std::int64_t>("currentRound"),
        .currentLegNumber = member.required<std::int64_t>("currentLegNumber"),
        .currentSetNumber = member.required<std::int64_t>("currentSetNumber"),
        .legStartingPlayerIndex = member.required<std::int64_t>("legStartingPlayerIndex"),
        .extraSuddenDeathRounds = member.required<std::int64_t>("extraSuddenDeathRounds"),
        .totalCompletedTurns = member.required<std::int64_t>("totalCompletedTurns"),
        .currentVisitDarts = member.required<std::vector<DartHit>>("currentVisitDarts"),
        .scoreAtStartOfVisit = member.required<std::int64_t>("scoreAtStartOfVisit"),
        .openedDoubleInAtStartOfVisit = member.required<bool>("openedDoubleInAtStartOfVisit"),
        .status = member.required<MatchStatus>("status"),
        .winnerId = member.optional<Uuid>("winnerId"),
        .coWinnerIds = member.required<std::vector<Uuid>>("coWinnerIds"),
        .turns = member.required<std::vector<TurnRecord>>("turns"),
        .events = member.required<std::vector<GameEventRecord>>("events"),
        .startedAt = member.required<Date>("startedAt"),
        .finishedAt = member.optional<Date>("finishedAt"),
        .lastUpdatedAt = member.required<Date>("lastUpdatedAt"),
        .tournamentId = member.optional<Uuid>("tournamentId"),
        .tournamentMatchId = member.optional<Uuid>("tournamentMatchId"),
    };
}

} // namespace oxbeam
