/*
 * Adds events and turn records to the logs held in a match snapshot. The three public functions
 * for visits differ in what they pass on, and all go through one helper that builds the record.
 * That helper takes the turn id, round and turn count from the snapshot itself, so a visit has to
 * be logged before the snapshot moves on to the next turn.
 */
#include "Engine/MatchLog.h"

#include "Models/DartHit.h"
#include "Models/SaturatingMath.h"
#include "Models/ScoringInputMethod.h"
#include "Models/TurnRecord.h"

#include <utility>
#include <vector>

namespace oxbeam::GameRulesEngine {

namespace {

void appendTurnRecord(MatchStateSnapshot& snapshot, const Uuid& playerId,
                      std::optional<ScoringInputMethod> inputMethod, std::vector<DartHit> darts,
                      std::optional<QuickScoreEntryRecord> quickScoreEntry, const VisitFigures& figures,
                      bool isSkipped, Date timestamp)
{
    snapshot.turns.push_back(TurnRecord{
        .id = snapshot.currentTurnId,
        .playerId = playerId,
        .roundNumber = snapshot.currentRound,
        .turnIndex = plus(snapshot.totalCompletedTurns, 1),
        .inputMethod = inputMethod,
        .darts = std::move(darts),
        .quickScoreEntry = std::move(quickScoreEntry),
        .totalPointsScored = figures.totalPointsScored,
        .scoreBefore = figures.scoreBefore,
        .scoreAfter = figures.scoreAfter,
        .isBust = figures.isBust,
        .isSkipped = isSkipped,
        .isWinningTurn = figures.isWinningTurn,
        .timestamp = timestamp,
    });
    // Raised after the record is built, since the index is the old count plus one: with 4 turns
    // completed the record gets 5, and then the count becomes 5.
    add(snapshot.totalCompletedTurns, 1);
}

} // namespace

void appendEvent(MatchStateSnapshot& snapshot, GameEventKind kind, const std::optional<Uuid>& playerId,
                 std::string summary, Date timestamp, UuidGenerator& ids)
{
    snapshot.events.push_back(GameEventRecord{
        .id = ids.next(),
        .kind = kind,
        .playerId = playerId,
        .roundNumber = snapshot.currentRound,
        .summary = std::move(summary),
        .timestamp = timestamp,
    });
}

void appendDartVisitRecord(MatchStateSnapshot& snapshot, const Uuid& playerId, const VisitFigures& figures,
                           Date timestamp)
{
    // The open darts are copied and stay in the snapshot; clearing them is left to the code that
    // starts the next visit.
    appendTurnRecord(snapshot, playerId, ScoringInputMethod::dartByDart, snapshot.currentVisitDarts, std::nullopt,
                     figures, false, timestamp);
}

void appendQuickScoreRecord(MatchStateSnapshot& snapshot, const Uuid& playerId, const QuickScoreEntryRecord& entry,
                            const VisitFigures& figures, Date timestamp)
{
    appendTurnRecord(snapshot, playerId, ScoringInputMethod::quickScore, {}, entry, figures, false, timestamp);
}

void appendSkippedVisitRecord(MatchStateSnapshot& snapshot, const Uuid& playerId, Date timestamp)
{
    // Equal scores before and after show that nothing changed; the skipped flag and the absent
    // input method tell this from a thrown visit worth 0.
    const std::int64_t score = snapshot.scoreAtStartOfVisit;
    appendTurnRecord(snapshot, playerId, std::nullopt, {}, std::nullopt, {0, score, score, false, false}, true,
                     timestamp);
}

} // namespace oxbeam::GameRulesEngine
