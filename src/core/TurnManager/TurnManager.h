#pragma once

#include "Engine/DartApplicationOutcome.h"
#include "Models/Clock.h"
#include "Models/DartHit.h"
#include "Models/Date.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerAvailabilityStatus.h"
#include "Models/Signal.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace oxbeam {

// Owns the one match on show: applies the organiser's operations once per operation id,
// keeps whole-snapshot undo and redo without a size limit, and hands every new state to
// onPersist before the operation returns.
//
// Readers subscribe to the signal of each value they show. A signal fires after the
// operation has finished (the hook included), so handlers always see a consistent manager.
// Assigning a state equal to the current one announces nothing; changes of the stacks and of
// the id set are always announced. canUndo() and canRedo() depend on state and their stack.
//
// Rule violations are thrown as EngineValidationError before anything changes. Single
// threaded, like the screen that owns it.
class TurnManager {
public:
    using PersistHook = std::function<void(const MatchStateSnapshot&)>;

    // onPersist may be empty. The clock dates the event of a confirmed winner reversion;
    // ids name the events and visits the manager writes.
    explicit TurnManager(MatchStateSnapshot initialState, PersistHook onPersist = {},
                         const Clock& clock = Clock::system(), UuidGenerator& ids = UuidGenerator::system());

    TurnManager(const TurnManager&) = delete;
    TurnManager& operator=(const TurnManager&) = delete;

    const MatchStateSnapshot& state() const { return state_; }

    // Not for a finished match: that takes the confirmed undo.
    bool canUndo() const;
    bool canRedo() const;
    bool canUndoEvenIfFinishedWithConfirmation() const { return !undoStack_.empty(); }

    Signal<>& stateChanged() { return stateChanged_; }
    Signal<>& undoStackChanged() { return undoStackChanged_; }
    Signal<>& redoStackChanged() { return redoStackChanged_; }
    Signal<>& processedOperationIdsChanged() { return processedOperationIdsChanged_; }

    // Restores the state before the last committed operation. A finished match is only
    // taken back with the organiser's confirmation, which is written into the restored state.
    bool undo(bool organizerConfirmedWinnerReversion);
    bool redo();

    // Engine operations. A repeated operation id answers the unchanged state with
    // "Duplicate operation ignored"; a refused one does not use up its id.
    DartApplicationOutcome recordDart(const DartHit& dart, const Uuid& operationId, Date timestamp);
    DartApplicationOutcome commitQuickScore(std::int64_t total, std::optional<std::int64_t> dartsUsed,
                                            const std::optional<Uuid>& expectedPlayerId, const Uuid& operationId,
                                            Date timestamp);
    DartApplicationOutcome completeVisitEarly(const Uuid& operationId, Date timestamp);

    // The manager's own operations. A repeated operation id does nothing and throws nothing.
    // Throws matchNotActive unless the match is in progress, noActivePlayer without a current
    // participant.
    void skipCurrentTurn(const Uuid& operationId, Date timestamp);
    // Throws matchNotActive on a finished match, noActivePlayer for an id that is not a
    // participant. An eliminated participant is not brought back.
    void setPlayerAvailability(const Uuid& playerId, PlayerAvailabilityStatus availability, const Uuid& operationId,
                               Date timestamp);
    // Only a match in progress is paused, only a paused one with an active participant resumed.
    void pauseMatch(const Uuid& operationId, Date timestamp);
    void resumeMatch(const Uuid& operationId, Date timestamp);
    // Throws matchNotActive on a finished match, noActivePlayer for an id that is not a
    // participant, invalidScoreCorrection for a score the mode cannot hold.
    void applyScoreCorrection(const Uuid& playerId, std::int64_t newScore, const std::string& reason,
                              const Uuid& operationId, Date timestamp);
    // Drops the darts of the open visit. Takes no operation id and writes no event.
    void resetCurrentUnfinishedVisit();

private:
    bool isProcessed(const Uuid& operationId) const { return processedOperationIds_.contains(operationId); }
    DartApplicationOutcome duplicateAnswer(bool visitEnded) const;
    void commitTransition(MatchStateSnapshot next, const Uuid& operationId);
    void assignState(MatchStateSnapshot next);
    // Adopts `next` and moves the state it replaces onto the given stack.
    void replaceState(MatchStateSnapshot next, std::vector<MatchStateSnapshot>& keepOldOn);
    void persist();
    void announce();

    MatchStateSnapshot state_;
    std::vector<MatchStateSnapshot> undoStack_;
    std::vector<MatchStateSnapshot> redoStack_;
    std::set<Uuid> processedOperationIds_;
    PersistHook onPersist_;
    const Clock& clock_;
    UuidGenerator& ids_;

    Signal<> stateChanged_;
    Signal<> undoStackChanged_;
    Signal<> redoStackChanged_;
    Signal<> processedOperationIdsChanged_;

    // Changes made by the running operation, announced once it is done.
    struct Pending {
        bool state = false;
        bool undoStack = false;
        bool redoStack = false;
        bool processedOperationIds = false;
    } pending_;
};

} // namespace oxbeam
