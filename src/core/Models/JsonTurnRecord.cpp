#include "Models/JsonTurnRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<TurnRecord>::encode(const TurnRecord& turn)
{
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

TurnRecord JsonCodec<TurnRecord>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return TurnRecord{
        .id = member.required<Uuid>("id"),
        .playerId = member.required<Uuid>("playerId"),
        .roundNumber = member.required<std::int64_t>("roundNumber"),
        .turnIndex = member.required<std::int64_t>("turnIndex"),
        .inputMethod = member.optional<ScoringInputMethod>("inputMethod"),
        .darts = member.required<std::vector<DartHit>>("darts"),
        .quickScoreEntry = member.optional<QuickScoreEntryRecord>("quickScoreEntry"),
        .totalPointsScored = member.required<std::int64_t>("totalPointsScored"),
        .scoreBefore = member.required<std::int64_t>("scoreBefore"),
        .scoreAfter = member.required<std::int64_t>("scoreAfter"),
        .isBust = member.required<bool>("isBust"),
        .isSkipped = member.required<bool>("isSkipped"),
        .isWinningTurn = member.required<bool>("isWinningTurn"),
        .timestamp = member.required<Date>("timestamp"),
    };
}

} // namespace oxbeam
