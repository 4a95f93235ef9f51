#pragma once

#include "Models/DartHit.h"
#include "Models/Date.h"
#include "Models/QuickScoreEntryRecord.h"
#include "Models/ScoringInputMethod.h"
#include "Models/Uuid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace oxbeam {

// One completed visit of one player: darts, a quick-score total, or a skipped turn.
// Written once when the visit ends and never changed; undo restores whole snapshots.
struct TurnRecord {
    // The match's currentTurnId while the visit was open.
    Uuid id;
    Uuid playerId;
    // The match's currentRound when the visit ended.
    std::int64_t roundNumber;
    // Position in the match, from 1.
    std::int64_t turnIndex;
    // Absent for a skipped turn.
    std::optional<ScoringInputMethod> inputMethod;
    // In throwing order, a busting dart included; empty for quick scores and skips.
    std::vector<DartHit> darts;
    // Present only for quick-score visits.
    std::optional<QuickScoreEntryRecord> quickScoreEntry;
    // 0 for a bust and a skipped turn.
    std::int64_t totalPointsScored;
    std::int64_t scoreBefore;
    // Equal to scoreBefore after a bust or a skip.
    std::int64_t scoreAfter;
    bool isBust;
    bool isSkipped;
    // The visit won a leg or the match.
    bool isWinningTurn;
    Date timestamp;

    friend bool operator==(const TurnRecord&, const TurnRecord&) = default;
};

} // namespace oxbeam
