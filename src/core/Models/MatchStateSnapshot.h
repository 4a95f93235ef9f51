#pragma once

#include "Models/DartHit.h"
#include "Models/Date.h"
#include "Models/GameEventRecord.h"
#include "Models/GameRules.h"
#include "Models/MatchParticipantState.h"
#include "Models/MatchStatus.h"
#include "Models/TurnRecord.h"
#include "Models/Uuid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace oxbeam {

// The whole state of one match: the unit of every engine step, of undo and redo, and of
// storage. Built with all twenty-five fields.
//
// Match creation and the engine keep orderedPlayerIds and the keys of participants the same
// set and totalCompletedTurns equal to the length of turns, but a snapshot may come from a
// file, so the derived values below never rely on that.
struct MatchStateSnapshot {
    Uuid id;
    GameRules rules;
    // The throwing order.
    std::vector<Uuid> orderedPlayerIds;
    std::map<Uuid, MatchParticipantState> participants;
    // Whose visit is open; absent when nobody can throw.
    std::optional<Uuid> currentPlayerId;
    // Fresh for every visit; becomes the id of its TurnRecord.
    Uuid currentTurnId;
    // Round within the current leg, from 1.
    std::int64_t currentRound;
    std::int64_t currentLegNumber;
    std::int64_t currentSetNumber;
    // Position in orderedPlayerIds of whoever began the current leg.
    std::int64_t legStartingPlayerIndex;
    // Rounds added by the sudden-death tie-break.
    std::int64_t extraSuddenDeathRounds;
    std::int64_t totalCompletedTurns;
    std::vector<DartHit> currentVisitDarts;
    // Restored on a bust or a skip, like the next one.
    std::int64_t scoreAtStartOfVisit;
    bool openedDoubleInAtStartOfVisit;
    MatchStatus status;
    std::optional<Uuid> winnerId;
    // Everybody who shares the win, the winner included.
    std::vector<Uuid> coWinnerIds;
    // Oldest first, like events.
    std::vector<TurnRecord> turns;
    std::vector<GameEventRecord> events;
    Date startedAt;
    std::optional<Date> finishedAt;
    Date lastUpdatedAt;
    std::optional<Uuid> tournamentId;
    // The TournamentMatchRecord this match plays.
    std::optional<Uuid> tournamentMatchId;

    // The entry for currentPlayerId, if it has one.
    std::optional<MatchParticipantState> currentPlayer() const;
    // The next active participant after the current one in the throwing order, never the
    // current one itself. A look-ahead for the scoreboard; the engine's turn advance differs.
    std::optional<MatchParticipantState> nextActivePlayer() const;
    // 3 minus the open darts, never below 0.
    std::int64_t dartsRemainingInVisit() const
    {
        const auto open = static_cast<std::int64_t>(currentVisitDarts.size());
        return open >= 3 ? 0 : 3 - open;
    }
    // From startedAt to finishedAt, or to lastUpdatedAt while running; never negative.
    double durationSeconds() const;

    friend bool operator==(const MatchStateSnapshot&, const MatchStateSnapshot&) = default;
};

} // namespace oxbeam
