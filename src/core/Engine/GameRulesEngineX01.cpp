// x01: count down from the starting score to exactly 0, with double in, busts by out rule,
// checkouts, legs and sets.

#include "Engine/GameRulesEngine.h"
#include "Engine/GameRulesEngineInternal.h"

#include <algorithm>
#include <string>
#include <utility>

namespace oxbeam::GameRulesEngine::detail {

namespace {

// An ordinary dart ends the visit only when it is the third one; the other two results end it at
// once, however many darts were thrown.
enum class X01Result { ordinary, bust, checkout };

// Takes the score left after the dart, and looks at the ring only when that is exactly 0. With
// double out, 40 left and D20 gives 0 and a checkout; 20 left and a single 20 also gives 0 but is
// a bust.
X01Result judge(std::int64_t remaining, const DartHit& dart, X01OutRule outRule)
{
    if (remaining == 0) {
        switch (outRule) {
        case X01OutRule::straightOut: return X01Result::checkout;
        case X01OutRule::doubleOut: return dart.isDouble() ? X01Result::checkout : X01Result::bust;
        case X01OutRule::masterOut:
            return (dart.isDouble() || dart.isTriple()) ? X01Result::checkout : X01Result::bust;
        }
    }
    if (remaining < 0) return X01Result::bust;
    // The smallest double takes 2 and the smallest treble 3, so 1 can be finished only under
    // straight out, where the player plays on.
    if (remaining == 1 && outRule != X01OutRule::straightOut) return X01Result::bust;
    return X01Result::ordinary;
}

} // namespace

// p is a working copy, apart from the participant held in s, so each path stores it before s is
// passed on. The visit record also has to be written first, because it reads the open darts, turn
// id and round from s.
DartApplicationOutcome applyX01Dart(const DartHit& dart, MatchParticipantState p, MatchStateSnapshot s,
                                    Date timestamp, UuidGenerator& ids)
{
    const auto& rules = s.rules;

    std::int64_t points = 0;
    if (p.x01HasOpenedDoubleIn) {
        // Judged on the score before this dart is taken off. A dart thrown before the player has
        // opened is never counted as an attempt, not even the opening double.
        if (isOneDartFinishPossible(p.score, rules.x01OutRule)) add(p.checkoutAttempts, 1);
        points = dart.points();
    } else if (rules.x01InRule == X01InRule::doubleIn) {
        // Until a double lands, darts score nothing but still use up the visit: from 501, T20
        // leaves 501, then D20 opens and leaves 461.
        if (dart.isDouble()) {
            p.x01HasOpenedDoubleIn = true;
            points = dart.points();
        }
    } else {
        points = dart.points();
    }

    add(p.recordedDartsCount, 1);
    const std::int64_t before = p.score;
    const std::int64_t remaining = minus(before, points);
    const X01Result result = judge(remaining, dart, rules.x01OutRule);
    s.currentVisitDarts.push_back(dart);
    const std::int64_t visitStart = s.scoreAtStartOfVisit;

    // For example, a visit starts at 100, T20 leaves 40 and another T20 would leave -20: the 60
    // points of the first dart are taken off and the score returns to 100.
    if (result == X01Result::bust) {
        // The busting dart's points were never added; take off those of the visit's earlier darts.
        p.recordedPointsFromDarts = std::max<std::int64_t>(0, minus(p.recordedPointsFromDarts, minus(visitStart, before)));
        p.score = visitStart;
        // An opening double thrown in this same visit is undone too, so the player has to open
        // again.
        p.x01HasOpenedDoubleIn = s.openedDoubleInAtStartOfVisit;
        add(p.turnsCompleted, 1);
        add(p.bustsCount, 1);
        p.lastVisitSummary = "Bust";
        store(s, p);
        appendDartVisitRecord(s, p.id, {0, visitStart, visitStart, true, false}, timestamp);
        std::string summary = p.displayName + " busted (" + dart.displayLabel() + ") \u2014 restored to " +
                              std::to_string(visitStart);
        appendEvent(s, GameEventKind::bust, p.id, summary, timestamp, ids);
        return closedVisitOutcome(advanceToNextPlayer(std::move(s), timestamp, ids), std::move(summary), true);
    }

    p.score = remaining;
    add(p.recordedPointsFromDarts, points);

    if (result == X01Result::checkout) {
        add(p.turnsCompleted, 1);
        add(p.successfulCheckouts, 1);
        // The checkout is the whole visit, not the last dart: T20, 20, D20 from 120 counts as 120.
        p.highestCheckout = std::max(p.highestCheckout.value_or(0), visitStart);
        p.bestVisitScore = std::max(p.bestVisitScore, visitStart);
        if (visitStart == 180) add(p.recorded180s, 1);
        p.lastVisitSummary = joinedDisplayLabels(s.currentVisitDarts, " ");
        store(s, p);
        // Has to come before the leg is resolved, which clears the open darts and replaces the
        // turn id when a new leg starts.
        appendDartVisitRecord(s, p.id, {visitStart, visitStart, 0, false, true}, timestamp);
        std::string summary =
            p.displayName + " checked out " + std::to_string(visitStart) + " on " + dart.displayLabel() + "!";
        appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
        return closedVisitOutcome(resolveX01LegWin(std::move(s), p.id, timestamp, ids), std::move(summary), false);
    }

    // The dart just thrown is already in the list. An open visit writes no turn record, but the
    // new score is stored so that the next dart counts down from it.
    if (s.currentVisitDarts.size() < 3) {
        store(s, p);
        return openVisitOutcome(std::move(s), p,
                                p.displayName + ": " + dart.displayLabel() + " (remaining " +
                                    std::to_string(remaining) + ")",
                                timestamp, ids);
    }

    const std::int64_t visit = minus(visitStart, remaining);
    add(p.turnsCompleted, 1);
    p.bestVisitScore = std::max(p.bestVisitScore, visit);
    if (visit == 180) add(p.recorded180s, 1);
    p.lastVisitSummary = std::to_string(visit);
    store(s, p);
    appendDartVisitRecord(s, p.id, {visit, visitStart, remaining, false, false}, timestamp);
    std::string summary =
        p.displayName + " scored " + std::to_string(visit) + " (remaining " + std::to_string(remaining) + ")";
    appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
    return closedVisitOutcome(advanceToNextPlayer(std::move(s), timestamp, ids), std::move(summary), false);
}

// Returns either the finished match or a state ready for the next leg's first dart. A winner id
// with no participant finishes the match at once.
MatchStateSnapshot resolveX01LegWin(MatchStateSnapshot s, const Uuid& legWinnerId, Date timestamp,
                                    UuidGenerator& ids)
{
    const auto winnerEntry = s.participants.find(legWinnerId);
    if (winnerEntry == s.participants.end()) return finishMatch(std::move(s), legWinnerId, {legWinnerId}, timestamp, ids);

    // Legs and sets belong to x01. Around the clock and shanghai also end here, and there one
    // leg and one set decide the match: the x01 reset below would not start a sound new leg
    // of those modes, and the previous winner would win again with any dart.
    // Outside x01 the leg is the match even when a file holds odd (negative) counts.
    const bool x01 = s.rules.gameMode == GameMode::x01;

    MatchParticipantState& winner = winnerEntry->second;
    add(winner.legsWon, 1);
    // With three legs to win, the third win takes the set; a count of zero or less is met by the
    // first win.
    const bool setWon = !x01 || winner.legsWon >= s.rules.x01LegsToWin;
    if (setWon) add(winner.setsWon, 1);
    if (setWon && (!x01 || winner.setsWon >= s.rules.x01SetsToWin)) {
        return finishMatch(std::move(s), legWinnerId, {legWinnerId}, timestamp, ids);
    }
    const std::string winnerName = winner.displayName;

    const bool opened = s.rules.x01InRule == X01InRule::straightIn;
    for (const auto& playerId : s.orderedPlayerIds) {
        const auto entry = s.participants.find(playerId);
        if (entry == s.participants.end()) continue;
        auto& participant = entry->second;
        // Legs count within one set, so everyone's go back to 0, while sets won are kept.
        if (setWon) participant.legsWon = 0;
        participant.score = s.rules.x01StartingScore;
        participant.x01HasOpenedDoubleIn = opened;
        participant.lastVisitSummary.reset();
    }

    if (setWon) {
        add(s.currentSetNumber, 1);
        s.currentLegNumber = 1;
    } else {
        add(s.currentLegNumber, 1);
    }
    s.currentRound = 1;
    s.currentVisitDarts.clear();
    // Visit records are stamped with this id, so the new leg's first visit needs its own.
    s.currentTurnId = ids.next();

    // The start moves on from the previous leg's starter, whoever won.
    const auto n = static_cast<std::int64_t>(s.orderedPlayerIds.size());
    bool chosen = false;
    // Running up to n brings the previous starter round last, so a lone active player starts
    // again. With three players and index 2, the order tried is 0, 1, 2. An empty order skips the
    // loop, so nothing is divided by zero.
    for (std::int64_t k = 1; k <= n; ++k) {
        // A stored starting index may be negative or too large: bring it into the order
        // before adding, so the sum cannot overflow.
        const auto position = flooredModulo(flooredModulo(s.legStartingPlayerIndex, n) + k, n);
        const auto& candidate = s.orderedPlayerIds[static_cast<std::size_t>(position)];
        const auto entry = s.participants.find(candidate);
        if (entry == s.participants.end() || entry->second.availability != PlayerAvailabilityStatus::active) continue;
        s.currentPlayerId = candidate;
        s.legStartingPlayerIndex = position;
        chosen = true;
        break;
    }
    // With nobody active the first in the order becomes current, and the starting index stays as
    // it was.
    if (!chosen) {
        if (n > 0) {
            s.currentPlayerId = s.orderedPlayerIds.front();
        } else {
            s.currentPlayerId.reset();
        }
    }

    // These match the participants' reset values, because a bust in the first visit restores the
    // score and the opened flag from here.
    s.scoreAtStartOfVisit = s.rules.x01StartingScore;
    s.openedDoubleInAtStartOfVisit = opened;
    s.lastUpdatedAt = timestamp;

    // Written after the counters have moved, so the text names the leg about to start: winning leg
    // 2 without taking the set announces leg 3, and the event carries round 1.
    appendEvent(s, GameEventKind::visitCompleted, legWinnerId,
                winnerName + " won leg! Starting Set " + std::to_string(s.currentSetNumber) + " Leg " +
                    std::to_string(s.currentLegNumber),
                timestamp, ids);
    return s;
}

} // namespace oxbeam::GameRulesEngine::detail
