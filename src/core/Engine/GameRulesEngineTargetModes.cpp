// Around the clock, count up and shanghai, and the end of the fixed-round matches.

#include "Engine/GameRulesEngine.h"
#include "Engine/GameRulesEngineInternal.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace oxbeam::GameRulesEngine::detail {

namespace {

// Settles darts in the three modes that chase a number or a fixed count of rounds, and decides
// when a fixed-round match is over. Each dart function updates its copy of the participant, stores
// it, and either leaves the visit open or closes it with a record and an event. Clearing the last
// target, or a shanghai under the instant win rule, goes to resolveX01LegWin in mid-match. Closed
// visits in count up and other shanghai visits go to evaluateFixedRoundCompletionOrAdvance, which
// works from the stored turnsCompleted, so that counter must be raised and stored first.
std::vector<std::int64_t> aroundTheClockSequence(bool includeBull)
{
    std::vector<std::int64_t> sequence;
    for (std::int64_t number = 1; number <= 20; ++number) sequence.push_back(number);
    if (includeBull) sequence.push_back(25);
    return sequence;
}

bool qualifies(const DartHit& dart, std::int64_t target, AroundTheClockHitRule rule)
{
    switch (rule) {
    // The caller has already matched the sector, so only the ring is judged here.
    case AroundTheClockHitRule::any: return dart.multiplier != DartMultiplier::miss;
    case AroundTheClockHitRule::singleOnly: return dart.multiplier == DartMultiplier::single;
    case AroundTheClockHitRule::doubleOnly: return dart.multiplier == DartMultiplier::double_;
    case AroundTheClockHitRule::tripleOnly:
        // There is no triple bull; the double bull takes its place.
        return dart.multiplier == DartMultiplier::triple || (target == 25 && dart.multiplier == DartMultiplier::double_);
    }
    return false;
}

std::string targetText(std::int64_t target)
{
    return target == 25 ? "Bull" : std::to_string(target);
}

// Fixed-round matches wait for everybody who has not withdrawn, paused players included.
std::vector<Uuid> contenders(const MatchStateSnapshot& s)
{
    return participantsInOrder(s, [](const Uuid&, const MatchParticipantState& participant) {
        return participant.availability != PlayerAvailabilityStatus::withdrawn;
    });
}

} // namespace

DartApplicationOutcome applyAroundTheClockDart(const DartHit& dart, MatchParticipantState p, MatchStateSnapshot s,
                                               Date timestamp, UuidGenerator& ids)
{
    add(p.recordedDartsCount, 1);
    s.currentVisitDarts.push_back(dart);

    const auto sequence = aroundTheClockSequence(s.rules.aroundTheClockIncludeBull);
    // A stored target outside the sequence can never be hit.
    const auto position = std::find(sequence.begin(), sequence.end(), p.aroundTheClockTarget);
    // Only the current target counts; hitting a later number does not bank it. One dart moves on
    // by one step at most, even a triple.
    if (position != sequence.end() && dart.sector == p.aroundTheClockTarget &&
        qualifies(dart, p.aroundTheClockTarget, s.rules.aroundTheClockHitRule)) {
        const auto index = static_cast<std::int64_t>(position - sequence.begin());
        if (std::next(position) != sequence.end()) {
            p.aroundTheClockTarget = *std::next(position);
            // The score is the number of targets cleared. A hit on 5 has index 4, so the target
            // becomes 6 and the score 5.
            p.score = index + 1;
        } else {
            // There is no next target, so the stored one stays on the last number. The score ends
            // at 20, or at 21 with the bull included.
            p.aroundTheClockCompleted = true;
            p.score = static_cast<std::int64_t>(sequence.size());
        }
    }
    store(s, p);

    const std::int64_t visitStart = s.scoreAtStartOfVisit;
    // Checked before the dart count, so the last target ends the visit even on its first or second
    // dart.
    if (p.aroundTheClockCompleted) {
        add(p.turnsCompleted, 1);
        p.lastVisitSummary = joinedDisplayLabels(s.currentVisitDarts, " ");
        store(s, p);
        // The points of the visit are the targets cleared in it: going from a score of 18 to 20
        // records 2.
        appendDartVisitRecord(s, p.id, {minus(p.score, visitStart), visitStart, p.score, false, true}, timestamp);
        std::string summary = p.displayName + " completed Around the Clock!";
        appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
        return closedVisitOutcome(resolveX01LegWin(std::move(s), p.id, timestamp, ids), std::move(summary), false);
    }

    if (s.currentVisitDarts.size() < 3) {
        return openVisitOutcome(std::move(s), p, p.displayName + ": " + dart.displayLabel(), timestamp, ids);
    }

    add(p.turnsCompleted, 1);
    // Shows the target to aim at next instead of the darts thrown, also when the visit hit
    // nothing.
    p.lastVisitSummary = "Target " + targetText(p.aroundTheClockTarget);
    store(s, p);
    appendDartVisitRecord(s, p.id, {minus(p.score, visitStart), visitStart, p.score, false, false}, timestamp);
    std::string summary = p.displayName + " next target: " + std::to_string(p.aroundTheClockTarget);
    appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
    return closedVisitOutcome(advanceToNextPlayer(std::move(s), timestamp, ids), std::move(summary), false);
}

DartApplicationOutcome applyCountUpDart(const DartHit& dart, MatchParticipantState p, MatchStateSnapshot s,
                                        Date timestamp, UuidGenerator& ids)
{
    add(p.recordedDartsCount, 1);
    add(p.recordedPointsFromDarts, dart.points());
    add(p.score, dart.points());
    s.currentVisitDarts.push_back(dart);
    // Stored after each dart, so the snapshot of an open visit already carries the running total.
    store(s, p);

    if (s.currentVisitDarts.size() < 3) {
        return openVisitOutcome(std::move(s), p,
                                p.displayName + ": " + dart.displayLabel() + " (total " + std::to_string(p.score) +
                                    ")",
                                timestamp, ids);
    }

    const std::int64_t visitStart = s.scoreAtStartOfVisit;
    // Taken as the difference to the score at the start of the visit: from 120 to 220 is a visit
    // of 100.
    const std::int64_t visit = minus(p.score, visitStart);
    add(p.turnsCompleted, 1);
    // More than a statistic: the highestVisit rule breaks ties at the end of the match by this
    // value.
    p.bestVisitScore = std::max(p.bestVisitScore, visit);
    if (visit == 180) add(p.recorded180s, 1);
    p.lastVisitSummary = std::to_string(visit);
    store(s, p);
    appendDartVisitRecord(s, p.id, {visit, visitStart, p.score, false, false}, timestamp);
    std::string summary =
        p.displayName + " scored " + std::to_string(visit) + " (total " + std::to_string(p.score) + ")";
    appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
    return closedVisitOutcome(evaluateFixedRoundCompletionOrAdvance(std::move(s), timestamp, ids),
                              std::move(summary), false);
}

DartApplicationOutcome applyShanghaiDart(const DartHit& dart, MatchParticipantState p, MatchStateSnapshot s,
                                         Date timestamp, UuidGenerator& ids)
{
    // Read before the turn passes, since the current round may be another one afterwards; the
    // summaries below still need the number that was thrown at.
    const std::int64_t target = shanghaiTarget(s.currentRound);
    // A dart on another number is still recorded and counted, but scores 0. In round 7 a triple 7
    // gives 21 and a triple 20 nothing.
    const std::int64_t points = dart.sector == target ? dart.points() : 0;
    add(p.recordedDartsCount, 1);
    add(p.recordedPointsFromDarts, points);
    add(p.score, points);
    s.currentVisitDarts.push_back(dart);
    store(s, p);

    const std::int64_t visitStart = s.scoreAtStartOfVisit;
    // Three different rings take three darts, so the test waits for the full visit.
    if (s.rules.shanghaiInstantWin && s.currentVisitDarts.size() == 3) {
        const auto hitRing = [&](DartMultiplier ring) {
            return std::any_of(s.currentVisitDarts.begin(), s.currentVisitDarts.end(),
                               [&](const DartHit& d) { return d.sector == target && d.multiplier == ring; });
        };
        // The order does not matter. In round 7 a single, a double and a triple 7 make a shanghai
        // worth 42 points.
        if (hitRing(DartMultiplier::single) && hitRing(DartMultiplier::double_) && hitRing(DartMultiplier::triple)) {
            const std::int64_t visit = minus(p.score, visitStart);
            add(p.turnsCompleted, 1);
            p.bestVisitScore = std::max(p.bestVisitScore, visit);
            p.lastVisitSummary = "SHANGHAI!";
            store(s, p);
            appendDartVisitRecord(s, p.id, {visit, visitStart, p.score, false, true}, timestamp);
            std::string summary = p.displayName + " hit SHANGHAI on " + std::to_string(target) + " and won!";
            appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
            // The win is immediate: neither the other players' scores nor the rounds left are
            // looked at.
            return closedVisitOutcome(resolveX01LegWin(std::move(s), p.id, timestamp, ids), std::move(summary),
                                      false);
        }
    }

    if (s.currentVisitDarts.size() < 3) {
        return openVisitOutcome(std::move(s), p, p.displayName + ": " + dart.displayLabel(), timestamp, ids);
    }

    // Without the instant win rule, a shanghai ends up here and counts as an ordinary visit.
    const std::int64_t visit = minus(p.score, visitStart);
    add(p.turnsCompleted, 1);
    p.bestVisitScore = std::max(p.bestVisitScore, visit);
    p.lastVisitSummary = std::to_string(visit);
    store(s, p);
    appendDartVisitRecord(s, p.id, {visit, visitStart, p.score, false, false}, timestamp);
    std::string summary = p.displayName + " scored " + std::to_string(visit) + " on " + std::to_string(target);
    appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
    return closedVisitOutcome(evaluateFixedRoundCompletionOrAdvance(std::move(s), timestamp, ids),
                              std::move(summary), false);
}

MatchStateSnapshot evaluateFixedRoundCompletionOrAdvance(MatchStateSnapshot s, Date timestamp, UuidGenerator& ids)
{
    const bool countUp = s.rules.gameMode == GameMode::countUp;
    // Sudden death rounds extend the match: 8 rounds and 1 extra make 9 turns for each contender.
    const std::int64_t rounds =
        plus(countUp ? s.rules.countUpRounds : s.rules.shanghaiRounds, s.extraSuddenDeathRounds);

    const auto everyone = contenders(s);
    const bool allDone = std::all_of(everyone.begin(), everyone.end(), [&](const Uuid& id) {
        // One contender short of the count keeps the match going, which lets everybody finish the
        // same round.
        return s.participants.at(id).turnsCompleted >= rounds;
    });
    // all_of is true for an empty list, so the empty case is tested on its own; otherwise the code
    // below would reach leaders.front() with no leaders.
    if (everyone.empty() || !allDone) return advanceToNextPlayer(std::move(s), timestamp, ids);

    // Starting from the smallest value lets any stored score, even a negative one, become the
    // best.
    std::int64_t best = std::numeric_limits<std::int64_t>::min();
    for (const auto& id : everyone) best = std::max(best, s.participants.at(id).score);
    std::vector<Uuid> leaders;
    for (const auto& id : everyone) {
        if (s.participants.at(id).score == best) leaders.push_back(id);
    }
    if (leaders.size() == 1) return finishMatch(std::move(s), leaders.front(), leaders, timestamp, ids);

    // The tie rule is shared: despite its name it settles shanghai ties too.
    switch (s.rules.countUpTieBreakRule) {
    case CountUpTieBreakRule::highestVisit: {
        std::int64_t bestVisit = std::numeric_limits<std::int64_t>::min();
        for (const auto& id : leaders) bestVisit = std::max(bestVisit, s.participants.at(id).bestVisitScore);
        std::vector<Uuid> top;
        for (const auto& id : leaders) {
            if (s.participants.at(id).bestVisitScore == bestVisit) top.push_back(id);
        }
        // Only players tied on score are compared by best visit. If that is equal as well, all of
        // them become co-winners and the first in throwing order is named as winner.
        return finishMatch(std::move(s), top.front(), top, timestamp, ids);
    }
    case CountUpTieBreakRule::suddenDeathExtraRound:
        if (countUp) {
            // This puts every contender who has just completed the count one turn short again, so
            // all of them play the extra round, not only the tied ones. It repeats until a round
            // ends with a single leader.
            s.extraSuddenDeathRounds = plus(s.extraSuddenDeathRounds, 1);
            return advanceToNextPlayer(std::move(s), timestamp, ids);
        }
        // Shanghai has no extra round: the tie is shared.
        break;
    case CountUpTieBreakRule::sharedWin: break;
    }
    // leaders keeps the throwing order, so a shared win names the earliest thrower as winner and
    // lists all tied players as co-winners.
    return finishMatch(std::move(s), leaders.front(), leaders, timestamp, ids);
}

} // namespace oxbeam::GameRulesEngine::detail
