// A visit entered as a total, and the early end of a visit.

#include "Engine/AchievableScoreValidator.h"
#include "Engine/GameRulesEngine.h"
#include "Engine/GameRulesEngineInternal.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace oxbeam::GameRulesEngine {

using namespace detail;

// Closes a visit in one step, from an entered total or from the darts thrown so far. Both
// functions check the caller's snapshot first and copy it only when nothing can be refused any
// more. They then keep one order: change the participant copy, store it, append the visit record
// and the event, and last pass the snapshot to the turn change, the leg win or the round check. In
// x01 the score counts down and can bust or win a leg, so it has its own branch; count up and
// shanghai add up and share the rest.
DartApplicationOutcome applyQuickScore(std::int64_t total, std::optional<std::int64_t> dartsUsed,
                                       const std::optional<Uuid>& expectedPlayerId, const MatchStateSnapshot& to,
                                       Date timestamp, UuidGenerator& ids)
{
    if (to.status != MatchStatus::inProgress) throw EngineValidationError::matchNotActive();
    const MatchParticipantState& current = activeCurrentParticipant(to);
    // The dereference is valid because activeCurrentParticipant has already thrown if there is no
    // current player.
    if (expectedPlayerId && *expectedPlayerId != *to.currentPlayerId) throw EngineValidationError::wrongPlayerTurn();
    // A visit is either thrown dart by dart or entered as a total; a total on top of recorded
    // darts would count them twice.
    if (!to.currentVisitDarts.empty()) throw EngineValidationError::unfinishedVisitBeforeMethodSwitch();

    const auto& rules = to.rules;
    const std::int64_t target = shanghaiTarget(to.currentRound);
    std::int64_t largest = 0;
    switch (rules.gameMode) {
    case GameMode::x01:
    case GameMode::countUp: largest = 180; break;
    // Three triples of the round's number, so 63 in round 7.
    case GameMode::shanghai: largest = 9 * target; break;
    case GameMode::cricket:
    case GameMode::killer:
    case GameMode::aroundTheClock: throw EngineValidationError::quickScoreNotSupportedInMode();
    }

    const std::int64_t darts = dartsUsed.value_or(3);
    if (darts < 1 || darts > 3 || total < 0 || total > largest) throw EngineValidationError::quickScoreOutOfRange();

    if (rules.gameMode == GameMode::shanghai) {
        // The target is at least 1, so the remainder is defined. In round 7 with two darts the
        // limit is 42: 35 passes, 36 is no multiple of 7, and 49 would need a third dart.
        if (total % target != 0 || total > 3 * target * darts) {
            throw EngineValidationError::quickScoreNotAchievable(total, darts);
        }
    } else if (!AchievableScoreValidator::isAchievable(total, darts)) {
        // Being in range is not enough: 179 lies below 180, yet no three darts add up to it.
        throw EngineValidationError::quickScoreNotAchievable(total, darts);
    }

    MatchParticipantState p = current;
    // Kept from before the visit, because the record's starting score and the checkout value need
    // it after p.score has changed.
    const std::int64_t before = p.score;

    if (rules.gameMode == GameMode::x01) {
        if (rules.x01InRule == X01InRule::doubleIn && !p.x01HasOpenedDoubleIn) {
            // A bare total does not show which dart was the opening double, so the first scoring
            // visit has to be entered in detail.
            throw EngineValidationError::quickScoreRequiresDetailedDoubleIn();
        }
        const std::int64_t remaining = minus(before, total);
        const bool doubleFinish = rules.x01OutRule != X01OutRule::straightOut;
        // Under double and master out the last dart decides a finish, so it must be entered dart by dart.
        if (remaining == 0 && doubleFinish) throw EngineValidationError::quickScoreRequiresDetailedCheckout();

        MatchStateSnapshot s = to;
        s.lastUpdatedAt = timestamp;
        // With 40 left, a total of 41 busts under every out rule. A total of 39 leaves 1, which
        // busts under double and master out but stands under straight out.
        const bool bust = remaining < 0 || (remaining == 1 && doubleFinish);
        // A remainder of 0 gets this far only under straight out; the other out rules were refused
        // above.
        const bool legWon = !bust && remaining == 0;
        std::int64_t points = 0;
        // A bust uses up the turn as well, but leaves p.score as it was before the visit.
        add(p.turnsCompleted, 1);
        if (bust) {
            p.lastVisitSummary = "Bust";
            add(p.bustsCount, 1);
        } else {
            p.score = remaining;
            p.lastVisitSummary = std::to_string(total);
            p.bestVisitScore = std::max(p.bestVisitScore, total);
            if (total == 180) add(p.recorded180s, 1);
            points = total;
        }
        // Darts and points are counted together or not at all, so a total without a dart count
        // does not enter the per-dart figures. A bust adds its darts with 0 points.
        if (dartsUsed) {
            add(p.recordedDartsCount, *dartsUsed);
            add(p.recordedPointsFromDarts, points);
        }
        if (legWon) {
            // A checkout is worth the whole score held before the visit; a player without one so
            // far starts from 0.
            p.highestCheckout = std::max(p.highestCheckout.value_or(0), before);
            add(p.successfulCheckouts, 1);
        }
        store(s, p);
        appendQuickScoreRecord(s, p.id, {.totalScore = total, .dartsUsed = dartsUsed},
                               {points, before, p.score, bust, legWon}, timestamp);

        std::string summary;
        if (bust) {
            summary = p.displayName + " busted with Quick Score " + std::to_string(total);
            appendEvent(s, GameEventKind::bust, p.id, summary, timestamp, ids);
        } else {
            summary = p.displayName + " scored " + std::to_string(total) + " (remaining " + std::to_string(remaining) +
                      ")";
            appendEvent(s, GameEventKind::quickScoreCommitted, p.id, summary, timestamp, ids);
        }
        // The record and event are already in the log, so they show the finished leg's scores
        // before a next leg begins.
        if (legWon) return closedVisitOutcome(resolveX01LegWin(std::move(s), p.id, timestamp, ids), summary, false);
        return closedVisitOutcome(advanceToNextPlayer(std::move(s), timestamp, ids), std::move(summary), bust);
    }

    // Count up and shanghai. In shanghai the total counts as points on the round's number;
    // a quick score cannot make a shanghai.
    MatchStateSnapshot s = to;
    s.lastUpdatedAt = timestamp;
    p.score = plus(before, total);
    add(p.turnsCompleted, 1);
    p.lastVisitSummary = std::to_string(total);
    p.bestVisitScore = std::max(p.bestVisitScore, total);
    // In shanghai this takes round 20 or later, where the largest total is 9 times 20.
    if (total == 180) add(p.recorded180s, 1);
    if (dartsUsed) {
        add(p.recordedDartsCount, *dartsUsed);
        add(p.recordedPointsFromDarts, total);
    }
    store(s, p);
    appendQuickScoreRecord(s, p.id, {.totalScore = total, .dartsUsed = dartsUsed},
                           {total, before, p.score, false, false}, timestamp);
    std::string summary =
        p.displayName + " scored " + std::to_string(total) + " (total " + std::to_string(p.score) + ")";
    appendEvent(s, GameEventKind::quickScoreCommitted, p.id, summary, timestamp, ids);
    // The round check reads turnsCompleted from the snapshot, so the raised counter must have been
    // stored by now.
    return closedVisitOutcome(evaluateFixedRoundCompletionOrAdvance(std::move(s), timestamp, ids), std::move(summary),
                              false);
}

DartApplicationOutcome completeCurrentVisitManually(const MatchStateSnapshot& to, Date timestamp, UuidGenerator& ids)
{
    if (to.status != MatchStatus::inProgress) throw EngineValidationError::matchNotActive();
    if (!to.currentPlayerId) throw EngineValidationError::noActivePlayer();
    // Only the existence of the participant is checked here, not his availability.
    const auto current = to.participants.find(*to.currentPlayerId);
    if (current == to.participants.end()) throw EngineValidationError::noActivePlayer();

    MatchStateSnapshot s = to;
    s.lastUpdatedAt = timestamp;
    MatchParticipantState p = current->second;
    const auto mode = s.rules.gameMode;

    std::int64_t points = 0;
    switch (mode) {
    // The x01 score falls during a visit: from 501 down to 441 makes 60 points. A negative
    // difference counts as 0.
    case GameMode::x01: points = std::max<std::int64_t>(0, minus(s.scoreAtStartOfVisit, p.score)); break;
    case GameMode::cricket:
    case GameMode::countUp:
    case GameMode::shanghai: points = std::max<std::int64_t>(0, minus(p.score, s.scoreAtStartOfVisit)); break;
    case GameMode::killer:
    case GameMode::aroundTheClock:
        // The score holds lives or cleared targets in these modes, so the points are summed from
        // the darts instead.
        for (const auto& dart : s.currentVisitDarts) add(points, dart.points());
        break;
    }

    add(p.turnsCompleted, 1);
    // Ending a visit without a dart is allowed and leaves "0" as its summary.
    p.lastVisitSummary = s.currentVisitDarts.empty() ? std::string("0") : joinedDisplayLabels(s.currentVisitDarts, " ");
    if (mode == GameMode::x01 || mode == GameMode::countUp || mode == GameMode::shanghai) {
        p.bestVisitScore = std::max(p.bestVisitScore, points);
        if (points == 180) add(p.recorded180s, 1);
    }
    store(s, p);
    appendDartVisitRecord(s, p.id, {points, s.scoreAtStartOfVisit, p.score, false, false}, timestamp);
    std::string summary = p.displayName + " completed visit (" + std::to_string(points) + ")";
    appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);

    // A visit ended early still counts as a played round, so it can be the one that ends the
    // match.
    if (mode == GameMode::countUp || mode == GameMode::shanghai) {
        return closedVisitOutcome(evaluateFixedRoundCompletionOrAdvance(std::move(s), timestamp, ids),
                                  std::move(summary), false);
    }
    return closedVisitOutcome(advanceToNextPlayer(std::move(s), timestamp, ids), std::move(summary), false);
}

} // namespace oxbeam::GameRulesEngine
