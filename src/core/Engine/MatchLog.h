#pragma once

// How a match's log is written: its events and the records of ended visits. Shared by the
// engine's mode rules and the turn manager, so that both stamp entries the same way.

#include "Models/Date.h"
#include "Models/GameEventKind.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/QuickScoreEntryRecord.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"

#include <cstdint>
#include <optional>
#include <string>

namespace oxbeam::GameRulesEngine {

// Stamped with a fresh id, the snapshot's current round and the timestamp.
void appendEvent(MatchStateSnapshot& snapshot, GameEventKind kind, const std::optional<Uuid>& playerId,
                 std::string summary, Date timestamp, UuidGenerator& ids);

struct VisitFigures {
    std::int64_t totalPointsScored;
    std::int64_t scoreBefore;
    std::int64_t scoreAfter;
    bool isBust;
    bool isWinningTurn;
};

// Each appends the record of the visit that has just ended, stamped with the open visit's id
// (currentTurnId), the current round and the next turn index, and counts the visit in
// totalCompletedTurns.

// A visit entered dart by dart: its darts are the open darts.
void appendDartVisitRecord(MatchStateSnapshot& snapshot, const Uuid& playerId, const VisitFigures& figures,
                           Date timestamp);
// A visit entered as a total.
void appendQuickScoreRecord(MatchStateSnapshot& snapshot, const Uuid& playerId, const QuickScoreEntryRecord& entry,
                            const VisitFigures& figures, Date timestamp);
// A skipped turn: no darts, no points, the score as at the start of the visit.
void appendSkippedVisitRecord(MatchStateSnapshot& snapshot, const Uuid& playerId, Date timestamp);

} // namespace oxbeam::GameRulesEngine
