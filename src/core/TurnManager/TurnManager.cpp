/*
 * Runs the operations of one match as steps from one whole snapshot to the next. An operation
 * usually checks its id, validates, changes a copy of the state or lets GameRulesEngine build the
 * next one, and passes the result to commitTransition, which stacks the old state for undo,
 * empties the redo stack, calls the hook and then notifies. undo and redo move snapshots between
 * the two stacks and leave the recorded ids alone. Changes are gathered in pending_ and announced
 * last, so an exception thrown before the commit leaves state, stacks and ids as they were.
 */
#include "TurnManager/TurnManager.h"

#include "Engine/EngineValidationError.h"
#include "Engine/GameRulesEngine.h"
#include "Engine/MatchLog.h"
#include "Models/EnumText.h"
#include "Models/GameEventKind.h"
#include "Models/GameMode.h"
#include "Models/MatchStatus.h"
#include "Models/SaturatingMath.h"

#include <algorithm>
#include <utility>

namespace oxbeam {
namespace {

constexpr const char* duplicateSummary = "Duplicate operation ignored";

// Null when there is no current id or when the id has no participant entry. The pointer leads into
// the given snapshot, so it must not be used once that snapshot has been moved or replaced.
MatchParticipantState* currentParticipant(MatchStateSnapshot& snapshot)
{
    if (!snapshot.currentPlayerId) return nullptr;
    const auto it = snapshot.participants.find(*snapshot.currentPlayerId);
    return it == snapshot.participants.end() ? nullptr : &it->second;
}

// The around-the-clock target after `completed` targets, or nothing when no target follows.
std::optional<std::int64_t> aroundTheClockTargetAfter(std::int64_t completed, const GameRules& rules)
{
    // Targets run from 1 to 20 in order: 0 completed gives 1, 19 gives 20. After 20 comes 25 if
    // the bull is included, otherwise nothing; 21 or a negative count also gives nothing.
    if (completed >= 0 && completed < 20) return completed + 1;
    if (completed == 20 && rules.aroundTheClockIncludeBull) return 25;
    return std::nullopt;
}

// Gives the current participant back the values the open visit started from. Beside the
// score and the double-in flag, the values that must agree with the score follow it: a
// killer's lives, and the target an around-the-clock player is on.
void restoreVisitStart(MatchParticipantState& participant, const MatchStateSnapshot& snapshot)
{
    // The score is set first because the cases below derive lives or target from it.
    participant.score = snapshot.scoreAtStartOfVisit;
    participant.x01HasOpenedDoubleIn = snapshot.openedDoubleInAtStartOfVisit;
    switch (snapshot.rules.gameMode) {
    case GameMode::killer: participant.killerLives = participant.score; break;
    case GameMode::aroundTheClock:
        // In this mode the score is the number of completed targets: a visit begun at 7 puts the
        // player back on 8. When no target follows, the old one stays.
        if (const auto target = aroundTheClockTargetAfter(participant.score, snapshot.rules)) {
            participant.aroundTheClockTarget = *target;
        }
        break;
    default: break;
    }
}

GameEventKind availabilityEventKind(PlayerAvailabilityStatus availability)
{
    switch (availability) {
    case PlayerAvailabilityStatus::active: return GameEventKind::playerResumed;
    case PlayerAvailabilityStatus::pausedTemporarily: return GameEventKind::playerPaused;
    case PlayerAvailabilityStatus::withdrawn:
    case PlayerAvailabilityStatus::eliminated: return GameEventKind::playerWithdrawn;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new status is not handled.
    return GameEventKind::playerWithdrawn;
}

// The reason a corrected score is refused in this mode, if it is.
std::optional<std::string> scoreCorrectionRefusal(const GameRules& rules, std::int64_t newScore)
{
    // An empty result means the correction is accepted. The text returned here becomes the message
    // of the thrown error.
    switch (rules.gameMode) {
    case GameMode::x01:
        if (newScore < 1) {
            return "Score cannot be corrected directly to 0 or below; record a legal finishing dart instead.";
        }
        // The smallest finishing double is worth 2, so a player left on 1 could not check out.
        if (newScore == 1 && (rules.x01OutRule == X01OutRule::doubleOut || rules.x01OutRule == X01OutRule::masterOut)) {
            return "Score 1 is invalid with Double Out / Master Out.";
        }
        if (newScore > rules.x01StartingScore) {
            return "Score cannot exceed starting score " + std::to_string(rules.x01StartingScore) + ".";
        }
        return std::nullopt;
    case GameMode::killer:
        if (newScore < 0) return "Lives cannot be negative.";
        return std::nullopt;
    case GameMode::aroundTheClock: return "Use target progress or Undo in Around the Clock.";
    case GameMode::cricket:
    case GameMode::countUp:
    case GameMode::shanghai:
        if (newScore < 0) return "Score cannot be negative.";
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

TurnManager::TurnManager(MatchStateSnapshot initialState, PersistHook onPersist, const Clock& clock,
                         UuidGenerator& ids)
    : state_(std::move(initialState)), onPersist_(std::move(onPersist)), clock_(clock), ids_(ids)
{
}

bool TurnManager::canUndo() const
{
    // A finished match answers false here even with a full stack; undo(true) can still take it
    // back.
    return !undoStack_.empty() && state_.status != MatchStatus::finished;
}

bool TurnManager::canRedo() const
{
    return !redoStack_.empty() && state_.status != MatchStatus::finished;
}

void TurnManager::assignState(MatchStateSnapshot next)
{
    // Unlike replaceState, this keeps no copy of the old state, so the change cannot be undone
    // through the stacks.
    if (next == state_) return;
    state_ = std::move(next);
    pending_.state = true;
}

void TurnManager::replaceState(MatchStateSnapshot next, std::vector<MatchStateSnapshot>& keepOldOn)
{
    // The old state is moved onto the stack before the new one is taken, so the comparison has to
    // use the stacked copy. The old state is stacked even when both are equal; only the state
    // signal depends on the difference.
    keepOldOn.push_back(std::move(state_));
    state_ = std::move(next);
    if (state_ != keepOldOn.back()) pending_.state = true;
}

void TurnManager::persist()
{
    // An empty std::function would throw when called.
    if (!onPersist_) return;
    // The state is already taken; a failing writer must not leave the caller thinking the
    // operation was refused.
    try {
        onPersist_(state_);
    } catch (...) {
    }
}

void TurnManager::announce()
{
    // The flags are cleared before the first handler runs, so a handler that starts another
    // operation does not announce these changes a second time.
    const Pending fired = std::exchange(pending_, Pending{});
    if (fired.state) stateChanged_.notify();
    if (fired.undoStack) undoStackChanged_.notify();
    if (fired.redoStack) redoStackChanged_.notify();
    if (fired.processedOperationIds) processedOperationIdsChanged_.notify();
}

void TurnManager::commitTransition(MatchStateSnapshot next, const Uuid& operationId)
{
    // This is the one place where an id is recorded, so an operation that throws or returns early
    // can be tried again with the same id. An undone operation keeps its id: sending it again is
    // answered as a duplicate, and it comes back through redo or under a new id.
    processedOperationIds_.insert(operationId);
    pending_.processedOperationIds = true;
    replaceState(std::move(next), undoStack_);
    pending_.undoStack = true;
    // The redo snapshots followed from the state just replaced and no longer fit after a new
    // operation.
    redoStack_.clear();
    pending_.redoStack = true;
    // The hook needs the new state in place, and handlers must find it already handed over, so
    // this stands between the state change and announce.
    persist();
    announce();
}

DartApplicationOutcome TurnManager::duplicateAnswer(bool visitEnded) const
{
    // Built from the present state, not from the first answer: isWin tells whether the match is
    // finished now, and visitEnded is a fixed value from the caller, false for a single dart and
    // true for operations that close a visit.
    return DartApplicationOutcome{
        .snapshot = state_,
        .visitEnded = visitEnded,
        .isBust = false,
        .isWin = state_.status == MatchStatus::finished,
        .eventSummary = duplicateSummary,
    };
}

bool TurnManager::undo(bool organizerConfirmedWinnerReversion)
{
    // Both refusals come before any change, so a false result has persisted and announced nothing.
    if (undoStack_.empty()) return false;
    const bool finished = state_.status == MatchStatus::finished;
    if (finished && !organizerConfirmedWinnerReversion) return false;

    MatchStateSnapshot restored = std::move(undoStack_.back());
    undoStack_.pop_back();
    pending_.undoStack = true;
    if (finished) {
        // The event goes into the restored snapshot, because the finished one moves to the redo
        // stack. It has to be written before replaceState, while state_ still holds the winner.
        GameRulesEngine::appendEvent(restored, GameEventKind::winnerReverted, state_.winnerId,
                                     "Organizer confirmed winner reversion", clock_.now(), ids_);
    }
    replaceState(std::move(restored), redoStack_);
    pending_.redoStack = true;
    persist();
    announce();
    return true;
}

bool TurnManager::redo()
{
    // The mirror of undo: the present state goes back onto the undo stack, so the two can
    // alternate without losing a snapshot. There is no confirmation for a finished match here.
    if (redoStack_.empty() || state_.status == MatchStatus::finished) return false;
    MatchStateSnapshot next = std::move(redoStack_.back());
    redoStack_.pop_back();
    pending_.redoStack = true;
    replaceState(std::move(next), undoStack_);
    pending_.undoStack = true;
    persist();
    announce();
    return true;
}

DartApplicationOutcome TurnManager::recordDart(const DartHit& dart, const Uuid& operationId, Date timestamp)
{
    // The id is checked before the engine runs, so a repeated dart is neither scored again nor
    // validated against a state that has moved on.
    if (isProcessed(operationId)) return duplicateAnswer(false);
    auto outcome = GameRulesEngine::applyDart(dart, state_, timestamp, ids_);
    // The snapshot is copied into the commit because the outcome, snapshot included, is still
    // returned to the caller.
    commitTransition(outcome.snapshot, operationId);
    return outcome;
}

DartApplicationOutcome TurnManager::commitQuickScore(std::int64_t total, std::optional<std::int64_t> dartsUsed,
                                                     const std::optional<Uuid>& expectedPlayerId,
                                                     const Uuid& operationId, Date timestamp)
{
    // The answer says the visit ended, since a quick score stands for a whole visit.
    if (isProcessed(operationId)) return duplicateAnswer(true);
    auto outcome = GameRulesEngine::applyQuickScore(total, dartsUsed, expectedPlayerId, state_, timestamp, ids_);
    commitTransition(outcome.snapshot, operationId);
    return outcome;
}

DartApplicationOutcome TurnManager::completeVisitEarly(const Uuid& operationId, Date timestamp)
{
    if (isProcessed(operationId)) return duplicateAnswer(true);
    // The engine closes the visit on the darts thrown so far; as in recordDart, an exception from
    // it leaves the id unused.
    auto outcome = GameRulesEngine::completeCurrentVisitManually(state_, timestamp, ids_);
    commitTransition(outcome.snapshot, operationId);
    return outcome;
}

void TurnManager::skipCurrentTurn(const Uuid& operationId, Date timestamp)
{
    // Checked before the status, so a repeated skip stays silent even if the match has been paused
    // or finished since.
    if (isProcessed(operationId)) return;
    if (state_.status != MatchStatus::inProgress) throw EngineValidationError::matchNotActive();

    MatchStateSnapshot s = state_;
    MatchParticipantState* player = currentParticipant(s);
    if (player == nullptr) throw EngineValidationError::noActivePlayer();

    // Darts already thrown in the open visit do not count: a player who began at 301 and stands at
    // 241 goes back to 301 before the turn passes.
    restoreVisitStart(*player, s);
    player->turnsCompleted = plus(player->turnsCompleted, 1);
    player->lastVisitSummary = "Skipped";
    // Id and name are copied so that the calls below, which change s, do not depend on the pointer
    // into it.
    const Uuid playerId = player->id;
    const std::string name = player->displayName;

    GameRulesEngine::appendSkippedVisitRecord(s, playerId, timestamp);
    GameRulesEngine::appendEvent(s, GameEventKind::turnSkipped, playerId, name + "'s turn was skipped", timestamp,
                                 ids_);

    // A skipped visit counts as a visit of a fixed-round match: the last one ends the match.
    const bool fixedRounds = s.rules.gameMode == GameMode::countUp || s.rules.gameMode == GameMode::shanghai;
    // Either engine call consumes s and returns its successor, so player must not be used from
    // here on.
    s = fixedRounds ? GameRulesEngine::endFixedRoundVisit(std::move(s), timestamp, ids_)
                    : GameRulesEngine::advanceToNextPlayer(std::move(s), timestamp, ids_);
    commitTransition(std::move(s), operationId);
}

void TurnManager::setPlayerAvailability(const Uuid& playerId, PlayerAvailabilityStatus availability,
                                        const Uuid& operationId, Date timestamp)
{
    if (isProcessed(operationId)) return;
    if (state_.status == MatchStatus::finished) throw EngineValidationError::matchNotActive();
    const auto found = state_.participants.find(playerId);
    if (found == state_.participants.end()) throw EngineValidationError::noActivePlayer();
    // Returns without a commit, so the id stays unused and nothing is stacked or announced.
    // Setting eliminated on an eliminated participant passes this test and is committed like other
    // changes.
    if (found->second.availability == PlayerAvailabilityStatus::eliminated &&
        availability != PlayerAvailabilityStatus::eliminated) {
        return;
    }

    MatchStateSnapshot s = state_;
    s.lastUpdatedAt = timestamp;
    MatchParticipantState& participant = s.participants.at(playerId);
    const bool isCurrent = s.currentPlayerId == playerId;
    // A player who leaves in the middle of a visit loses its darts. The values are put back before
    // the turn is passed on below, while the snapshot still holds this visit's start.
    if (isCurrent && (availability == PlayerAvailabilityStatus::pausedTemporarily ||
                      availability == PlayerAvailabilityStatus::withdrawn)) {
        restoreVisitStart(participant, s);
    }
    participant.availability = availability;
    GameRulesEngine::appendEvent(s, availabilityEventKind(availability), playerId,
                                 participant.displayName + " -> " + std::string(rawValue(availability)), timestamp,
                                 ids_);

    // While the match is in progress, becoming active changes just the participant, the timestamp
    // and the event log. In a paused match it also resumes play, with this player on throw.
    if (availability == PlayerAvailabilityStatus::active) {
        if (s.status == MatchStatus::paused) {
            // The open visit is dropped, so whoever threw it gets its starting values back.
            if (!s.currentVisitDarts.empty()) {
                if (MatchParticipantState* thrower = currentParticipant(s)) restoreVisitStart(*thrower, s);
            }
            // Read after the restore above, because the thrower and the resumed player may be the
            // same. If that player began at 301 and stood at 241, the new visit starts at 301.
            const MatchParticipantState& resumed = s.participants.at(playerId);
            s.status = MatchStatus::inProgress;
            s.currentPlayerId = playerId;
            s.scoreAtStartOfVisit = resumed.score;
            s.openedDoubleInAtStartOfVisit = resumed.x01HasOpenedDoubleIn;
            s.currentVisitDarts.clear();
        }
    } else if (isCurrent) {
        // Whoever is on throw and becomes anything but active passes the turn on.
        s = GameRulesEngine::advanceToNextPlayer(std::move(s), timestamp, ids_);
    } else if (availability == PlayerAvailabilityStatus::withdrawn && s.rules.gameMode == GameMode::killer) {
        // A withdrawal by someone not on throw does not move the turn, so the last survivor has to
        // be looked for here. The new availability is already in s and is taken into account.
        const auto survivors = GameRulesEngine::killerSurvivors(s);
        if (survivors.size() == 1) {
            s = GameRulesEngine::finishMatch(std::move(s), survivors.front(), {survivors.front()}, timestamp, ids_);
        }
    }
    commitTransition(std::move(s), operationId);
}

void TurnManager::pauseMatch(const Uuid& operationId, Date timestamp)
{
    // A wrong status is ignored instead of thrown, and the id remains usable. The open visit's
    // darts stay in the snapshot, so resuming can carry on in the middle of a visit.
    if (isProcessed(operationId) || state_.status != MatchStatus::inProgress) return;
    MatchStateSnapshot s = state_;
    s.status = MatchStatus::paused;
    s.lastUpdatedAt = timestamp;
    GameRulesEngine::appendEvent(s, GameEventKind::matchPaused, s.currentPlayerId, "Match paused", timestamp, ids_);
    commitTransition(std::move(s), operationId);
}

void TurnManager::resumeMatch(const Uuid& operationId, Date timestamp)
{
    if (isProcessed(operationId) || state_.status != MatchStatus::paused) return;
    // Ids in the order without a participant entry count as not active. Without this test the
    // match would be in progress with nobody able to throw.
    const bool anyoneActive =
        std::any_of(state_.orderedPlayerIds.begin(), state_.orderedPlayerIds.end(), [this](const Uuid& id) {
            const auto it = state_.participants.find(id);
            return it != state_.participants.end() && it->second.availability == PlayerAvailabilityStatus::active;
        });
    if (!anyoneActive) return;

    MatchStateSnapshot s = state_;
    s.status = MatchStatus::inProgress;
    s.lastUpdatedAt = timestamp;
    const MatchParticipantState* current = currentParticipant(s);
    // The current player may have no entry or may not be active any more; then the turn moves on
    // first, so that the event below names the player who throws next.
    if (current == nullptr || current->availability != PlayerAvailabilityStatus::active) {
        s = GameRulesEngine::advanceToNextPlayer(std::move(s), timestamp, ids_);
    }
    GameRulesEngine::appendEvent(s, GameEventKind::matchResumed, s.currentPlayerId, "Match resumed", timestamp, ids_);
    commitTransition(std::move(s), operationId);
}

void TurnManager::applyScoreCorrection(const Uuid& playerId, std::int64_t newScore, const std::string& reason,
                                       const Uuid& operationId, Date timestamp)
{
    // Checks run from duplicate to status, participant and score, all against state_, so a refusal
    // leaves nothing to take back.
    if (isProcessed(operationId)) return;
    if (state_.status == MatchStatus::finished) throw EngineValidationError::matchNotActive();
    if (!state_.participants.contains(playerId)) throw EngineValidationError::noActivePlayer();
    if (auto refusal = scoreCorrectionRefusal(state_.rules, newScore)) {
        throw EngineValidationError::invalidScoreCorrection(std::move(*refusal));
    }

    MatchStateSnapshot s = state_;
    MatchParticipantState& participant = s.participants.at(playerId);
    // Lives equal the score in this mode, so both are set. 0 eliminates; a correction from 0 to 2
    // makes an eliminated player active again, which setPlayerAvailability does not do. A paused
    // or withdrawn player given lives keeps that status.
    if (s.rules.gameMode == GameMode::killer) {
        participant.killerLives = newScore;
        if (newScore == 0) {
            participant.availability = PlayerAvailabilityStatus::eliminated;
        } else if (participant.availability == PlayerAvailabilityStatus::eliminated) {
            participant.availability = PlayerAvailabilityStatus::active;
        }
    }
    // Kept for the event text, which shows old and new score.
    const std::int64_t oldScore = participant.score;
    participant.score = newScore;
    // Without new start values, a later skip or reset would bring back the score from before the
    // correction. Correcting another player leaves the open visit untouched.
    if (s.currentPlayerId == playerId) {
        // The visit starts again from the corrected values.
        s.scoreAtStartOfVisit = newScore;
        s.openedDoubleInAtStartOfVisit = participant.x01HasOpenedDoubleIn;
        s.currentVisitDarts.clear();
    }
    s.lastUpdatedAt = timestamp;
    GameRulesEngine::appendEvent(s, GameEventKind::scoreCorrected, playerId,
                                 "Score corrected for " + participant.displayName + ": " + std::to_string(oldScore) +
                                     " \u2192 " + std::to_string(newScore) + " (" + reason + ")",
                                 timestamp, ids_);
    commitTransition(std::move(s), operationId);
}

void TurnManager::resetCurrentUnfinishedVisit()
{
    // With no open darts there is nothing to drop, so the hook is not called and no signal fires.
    if (state_.status != MatchStatus::inProgress || state_.currentVisitDarts.empty() || !state_.currentPlayerId) {
        return;
    }
    MatchStateSnapshot s = state_;
    MatchParticipantState* player = currentParticipant(s);
    if (player == nullptr) {
        s.currentVisitDarts.clear();
    } else if (s.rules.gameMode == GameMode::x01) {
        // Has to be worked out before the score is put back. A visit from 301 down to 241 with two
        // darts takes 60 off the recorded points and 2 off the recorded darts, neither going below
        // 0. The undo stack keeps its entries in this branch.
        const std::int64_t visitPoints = minus(s.scoreAtStartOfVisit, player->score);
        const auto openDarts = static_cast<std::int64_t>(s.currentVisitDarts.size());
        player->recordedPointsFromDarts =
            std::max<std::int64_t>(0, minus(player->recordedPointsFromDarts, visitPoints));
        player->score = s.scoreAtStartOfVisit;
        player->x01HasOpenedDoubleIn = s.openedDoubleInAtStartOfVisit;
        player->recordedDartsCount = std::max<std::int64_t>(0, minus(player->recordedDartsCount, openDarts));
        s.currentVisitDarts.clear();
    } else {
        // Other modes change more than the thrower's score, so the darts are taken back whole.
        while (!s.currentVisitDarts.empty() && !undoStack_.empty()) {
            // Steps back one snapshot at a time until one has no open darts or the stack is empty.
            // After two recorded darts the first step gives the state with one dart, the second
            // the state before the visit. Other operations committed in between are taken back
            // too, and the popped snapshots do not go to the redo stack.
            s = std::move(undoStack_.back());
            undoStack_.pop_back();
            pending_.undoStack = true;
        }
    }
    // The replaced state goes onto neither stack, so undo cannot bring the dropped darts back from
    // this step itself.
    assignState(std::move(s));
    persist();
    announce();
}

} // namespace oxbeam
