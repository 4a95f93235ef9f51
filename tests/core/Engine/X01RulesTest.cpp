// x01 played dart by dart: opening, busts and finishes by out rule, checkout counters, legs
// and sets.

#include "EngineTestSupport.h"

#include <limits>

namespace oxbeam::enginetest {
namespace {

TEST(X01, FirstDartRecordsWithoutCheckoutAttempt)
{
    Match match(x01(X01OutRule::doubleOut));
    // The score drops with each dart, 501 - 60 = 441, while the visit is still open. No single
    // dart can finish 501, so this is not a checkout attempt.
    const auto outcome = match.throwDart("T20");
    EXPECT_FALSE(outcome.visitEnded);
    EXPECT_FALSE(outcome.isBust);
    EXPECT_FALSE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ann: T20 (remaining 441)");
    EXPECT_EQ(match.lastEvent().kind, GameEventKind::dartRecorded);
    EXPECT_EQ(match.lastEvent().summary, "Ann: T20 (remaining 441)");
    EXPECT_EQ(match.player(0).score, 441);
    EXPECT_EQ(match.player(0).checkoutAttempts, 0);
    EXPECT_EQ(match.player(0).recordedDartsCount, 1);
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 60);
    EXPECT_TRUE(match.isUp(0));
    EXPECT_EQ(match.state.currentVisitDarts.size(), 1u);
}

TEST(X01, MaximumVisitPassesTheTurn)
{
    Match match(x01(X01OutRule::doubleOut));
    // Read before throwing, because the finished turn keeps this id and the next visit gets a new
    // one.
    const auto turnId = match.state.currentTurnId;
    const auto outcome = match.throwDarts({"T20", "T20", "T20"});
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_EQ(outcome.eventSummary, "Ann scored 180 (remaining 321)");
    const auto& ann = match.player(0);
    EXPECT_EQ(ann.score, 321);
    EXPECT_EQ(ann.recorded180s, 1);
    EXPECT_EQ(ann.bestVisitScore, 180);
    EXPECT_EQ(ann.lastVisitSummary, "180");
    EXPECT_EQ(ann.turnsCompleted, 1);
    const auto& turn = match.lastTurn();
    EXPECT_EQ(turn.id, turnId);
    EXPECT_EQ(turn.playerId, playerId(0));
    EXPECT_EQ(turn.turnIndex, 1);
    EXPECT_EQ(turn.roundNumber, 1);
    EXPECT_EQ(turn.inputMethod, ScoringInputMethod::dartByDart);
    EXPECT_EQ(turn.darts.size(), 3u);
    EXPECT_EQ(turn.totalPointsScored, 180);
    EXPECT_EQ(turn.scoreBefore, 501);
    EXPECT_EQ(turn.scoreAfter, 321);
    EXPECT_FALSE(turn.isBust || turn.isWinningTurn || turn.isSkipped);
    EXPECT_EQ(match.state.totalCompletedTurns, 1);
    EXPECT_TRUE(match.isUp(1));
    EXPECT_NE(match.state.currentTurnId, turnId);
    // This is already Ben's visit, so the start value is his 501 and not Ann's 321.
    EXPECT_EQ(match.state.scoreAtStartOfVisit, 501);
    EXPECT_EQ(match.lastEvent().kind, GameEventKind::visitCompleted);
}

TEST(X01, OneDartFinishTest)
{
    struct Case {
        X01OutRule rule;
        std::vector<std::int64_t> yes;
        std::vector<std::int64_t> no;
    };
    // Double out allows even scores from 2 to 40, and 50 on the bull. Master out adds the triples,
    // such as 42 as T14 and 51 as T17. Straight out adds the singles and 25. A score of 44 fails
    // under each rule: it is above D20, not a multiple of 3, and not 50. Zero and negative scores
    // are no finish either.
    const Case cases[] = {
        {X01OutRule::doubleOut, {2, 20, 40, 50}, {0, -2, 1, 3, 25, 41, 42, 60}},
        {X01OutRule::masterOut, {2, 3, 40, 42, 50, 51, 60}, {1, 25, 44, 61}},
        {X01OutRule::straightOut, {1, 17, 20, 25, 42, 48, 50, 54, 60}, {0, 44, 46, 52, 56, 58, 61}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)));
        for (auto score : c.yes) EXPECT_TRUE(GameRulesEngine::isOneDartFinishPossible(score, c.rule)) << score;
        for (auto score : c.no) EXPECT_FALSE(GameRulesEngine::isOneDartFinishPossible(score, c.rule)) << score;
    }
}

// Each out rule on one dart from a given score.
TEST(X01, OutRulesDecideFinishesAndBusts)
{
    enum class Result { ordinary, bust, checkout };
    struct Case {
        X01OutRule rule;
        std::int64_t score;
        const char* dart;
        Result result;
    };
    // Reaching exactly 0 is a bust when the last dart does not suit the rule, such as S20 on 20
    // under double out. Leaving 1 is also a bust under double and master out, as neither can
    // finish from 1. Under straight out S1 on 2 plays on, because another S1 could finish. Going
    // below 0, as with S11 on 10, is a bust.
    const Case cases[] = {
        {X01OutRule::doubleOut, 40, "D20", Result::checkout},
        {X01OutRule::doubleOut, 50, "Bull", Result::checkout},
        {X01OutRule::doubleOut, 60, "T20", Result::bust},
        {X01OutRule::doubleOut, 20, "S20", Result::bust},
        {X01OutRule::doubleOut, 2, "S1", Result::bust},
        {X01OutRule::doubleOut, 30, "T20", Result::bust},
        {X01OutRule::masterOut, 60, "T20", Result::checkout},
        {X01OutRule::masterOut, 40, "D20", Result::checkout},
        {X01OutRule::masterOut, 25, "25", Result::bust},
        {X01OutRule::masterOut, 2, "S1", Result::bust},
        {X01OutRule::straightOut, 20, "S20", Result::checkout},
        {X01OutRule::straightOut, 25, "25", Result::checkout},
        {X01OutRule::straightOut, 2, "S1", Result::ordinary},
        {X01OutRule::straightOut, 10, "S11", Result::bust},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)) + " " + std::to_string(c.score) + " " + c.dart);
        Match match(x01(c.rule));
        // The bust cases expect this score back, so it has to count as the start of the visit and
        // not only as the current score.
        setScore(match, c.score);
        const auto outcome = match.throwDart(c.dart);
        const auto& ann = match.player(0);
        switch (c.result) {
        case Result::ordinary:
            EXPECT_FALSE(outcome.visitEnded);
            EXPECT_EQ(ann.score, c.score - dart(c.dart).points());
            break;
        case Result::bust:
            EXPECT_TRUE(outcome.visitEnded);
            EXPECT_TRUE(outcome.isBust);
            EXPECT_EQ(ann.score, c.score);
            EXPECT_EQ(ann.bustsCount, 1);
            EXPECT_EQ(ann.lastVisitSummary, "Bust");
            // A bust turn is stored with no points and with the starting score as its result, so
            // the turn history agrees with the restored player score.
            EXPECT_EQ(match.lastTurn().totalPointsScored, 0);
            EXPECT_TRUE(match.lastTurn().isBust);
            EXPECT_EQ(match.lastTurn().scoreAfter, c.score);
            EXPECT_TRUE(match.isUp(1));
            break;
        case Result::checkout:
            EXPECT_TRUE(outcome.isWin);
            EXPECT_EQ(ann.score, 0);
            EXPECT_EQ(ann.successfulCheckouts, 1);
            // With one dart in the visit, the checkout value equals the score before that dart.
            // With more darts it is the whole visit, as 180 from three T20 shows further down.
            EXPECT_EQ(ann.highestCheckout, c.score);
            EXPECT_TRUE(match.lastTurn().isWinningTurn);
            EXPECT_EQ(match.lastTurn().scoreAfter, 0);
            break;
        }
    }
}

TEST(X01, CheckoutFinishesTheMatchWithOneLegAndSet)
{
    Match match(x01(X01OutRule::doubleOut));
    setScore(match, 40);
    const auto outcome = match.throwDart("D20");
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_TRUE(outcome.isWin);
    EXPECT_FALSE(outcome.isBust);
    EXPECT_EQ(outcome.eventSummary, "Ann checked out 40 on D20!");
    const auto& ann = match.player(0);
    EXPECT_EQ(ann.checkoutAttempts, 1);
    EXPECT_EQ(ann.successfulCheckouts, 1);
    EXPECT_EQ(ann.highestCheckout, 40);
    EXPECT_EQ(ann.bestVisitScore, 40);
    EXPECT_EQ(ann.lastVisitSummary, "D20");
    // One checkout wins the leg, the set and the match together. The leg count stays at 1 because
    // no new set begins to reset it.
    EXPECT_EQ(ann.legsWon, 1);
    EXPECT_EQ(ann.setsWon, 1);
    EXPECT_EQ(match.state.status, MatchStatus::finished);
    EXPECT_EQ(match.state.winnerId, playerId(0));
    EXPECT_EQ(match.state.coWinnerIds, std::vector{playerId(0)});
    const auto& events = match.state.events;
    // Stops the test before the index below, where size() - 2 would wrap around if there were
    // fewer than two events. The checkout is logged first and the end of the match after it.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].summary, "Ann checked out 40 on D20!");
    EXPECT_EQ(events.back().summary, "Match finished. Winner: Ann");
    EXPECT_EQ(events.back().kind, GameEventKind::matchFinished);
}

TEST(X01, BullFinishSummaryAndVisitLabels)
{
    Match match(x01(X01OutRule::doubleOut));
    setScore(match, 110);
    // 60 + 50 = 110 finishes in two darts, and the bull counts as the closing double. The event
    // names only the last dart, while the visit summary lists both.
    const auto outcome = match.throwDarts({"T20", "Bull"});
    EXPECT_EQ(outcome.eventSummary, "Ann checked out 110 on Bull (50)!");
    EXPECT_EQ(match.player(0).lastVisitSummary, "T20 Bull (50)");
    EXPECT_EQ(match.lastTurn().darts.size(), 2u);
    EXPECT_EQ(match.lastTurn().totalPointsScored, 110);
}

TEST(X01, ACheckoutFromOneHundredEightyCountsAsMaximum)
{
    // Straight out is needed here: the last T20 takes 60 to 0, which would be a bust under double
    // out. The maximum has to be counted for a winning visit as well as for an ordinary one.
    Match match(x01(X01OutRule::straightOut));
    setScore(match, 180);
    match.throwDarts({"T20", "T20", "T20"});
    EXPECT_EQ(match.player(0).recorded180s, 1);
    EXPECT_EQ(match.player(0).highestCheckout, 180);
}

TEST(X01, BustAfterTwoDartsRestoresTheVisitStart)
{
    Match match(x01(X01OutRule::doubleOut));
    setScore(match, 40);
    // 40 and 20 can both be finished with one double, D20 and D10, so each of the two darts counts
    // as a checkout attempt even though neither was a double.
    match.throwDart("S20");
    EXPECT_EQ(match.player(0).score, 20);
    EXPECT_EQ(match.player(0).checkoutAttempts, 1);
    // 20 - 19 leaves 1, a bust under double out. The score returns to 40 and the 20 points from
    // the first dart are taken off the counter again, but both darts and both attempts stay
    // counted.
    const auto outcome = match.throwDart("S19");
    EXPECT_TRUE(outcome.isBust);
    EXPECT_EQ(outcome.eventSummary, "Ann busted (S19) \u2014 restored to 40");
    EXPECT_EQ(match.lastEvent().kind, GameEventKind::bust);
    const auto& ann = match.player(0);
    EXPECT_EQ(ann.score, 40);
    EXPECT_EQ(ann.checkoutAttempts, 2);
    EXPECT_EQ(ann.recordedDartsCount, 2);
    EXPECT_EQ(ann.recordedPointsFromDarts, 0);
    EXPECT_EQ(match.lastTurn().darts.size(), 2u);
    EXPECT_EQ(match.lastTurn().scoreBefore, 40);
    EXPECT_EQ(match.lastTurn().scoreAfter, 40);
    EXPECT_TRUE(match.isUp(1));
}

TEST(X01, BustOnTheFirstDartKeepsThePointsCounter)
{
    Match match(x01(X01OutRule::doubleOut));
    setScore(match, 30);
    // 471 is 501 - 30, the points Ann would have scored on the way to 30. The busting T20 is not
    // added, and no earlier dart of the visit needs taking back, so the counter must not move.
    match.player(0).recordedPointsFromDarts = 471;
    match.throwDart("T20");
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 471);
    EXPECT_EQ(match.player(0).recordedDartsCount, 1);
    EXPECT_EQ(match.player(0).bustsCount, 1);
}

TEST(X01, PointsCounterNeverDropsBelowZeroOnABust)
{
    Match match(x01(X01OutRule::doubleOut));
    setScore(match, 100);
    match.throwDart("T20");
    // The first T20 leaves 40 and the second busts, so the 60 points of the first are taken back.
    // From 10 that would give -50, and the counter stops at 0 instead.
    match.player(0).recordedPointsFromDarts = 10;  // e.g. a stored, corrected snapshot
    match.throwDart("T20");
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 0);
}

TEST(X01, CheckoutAttemptsCountOnlyAtOneDartFinishes)
{
    struct Case {
        X01OutRule rule;
        std::int64_t score;
        std::int64_t attempts;
    };
    // What counts is the score before the dart and the out rule, not the dart thrown, which is S1
    // in each case. 60 is an attempt under master out, where T20 finishes, but not under double
    // out. 42 is one under straight out through T14, while 44 has no single dart.
    const Case cases[] = {
        {X01OutRule::straightOut, 44, 0}, {X01OutRule::straightOut, 42, 1}, {X01OutRule::straightOut, 60, 1},
        {X01OutRule::doubleOut, 60, 0},   {X01OutRule::masterOut, 60, 1},   {X01OutRule::doubleOut, 501, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)) + " " + std::to_string(c.score));
        Match match(x01(c.rule));
        setScore(match, c.score);
        match.throwDart("S1");
        EXPECT_EQ(match.player(0).checkoutAttempts, c.attempts);
    }
}

TEST(X01, DoubleInOpensOnlyWithADouble)
{
    struct Case {
        const char* dart;
        bool opens;
        std::int64_t score;
    };
    // The dart that opens also scores: 501 - 40 = 461 for D20 and 501 - 50 = 451 for the bull,
    // which counts as a double. Before that, darts leave the score at 501, even a triple.
    const Case cases[] = {{"T20", false, 501}, {"S20", false, 501}, {"Miss", false, 501},
                          {"D20", true, 461},  {"Bull", true, 451}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dart);
        Match match(x01(X01OutRule::doubleOut, X01InRule::doubleIn));
        match.throwDart(c.dart);
        EXPECT_EQ(match.player(0).x01HasOpenedDoubleIn, c.opens);
        EXPECT_EQ(match.player(0).score, c.score);
        EXPECT_EQ(match.player(0).checkoutAttempts, 0);
    }
}

TEST(X01, DoubleInOpenedThenScoresEveryDart)
{
    Match match(x01(X01OutRule::doubleOut, X01InRule::doubleIn));
    // S20 comes before the opening double and counts for nothing. D10 opens and scores 20, then
    // T20 adds 60, so the visit is worth 80 and 501 - 80 = 421 remains.
    match.throwDarts({"S20", "D10", "T20"});
    EXPECT_EQ(match.player(0).score, 421);
    EXPECT_EQ(match.lastTurn().totalPointsScored, 80);
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 80);
}

TEST(X01, ABustClosesDoubleInAgain)
{
    // Starting from 50, D20 opens and leaves 10, and T20 then busts. Since the opening happened
    // inside this visit, the bust undoes it along with the points.
    Match match(x01(X01OutRule::doubleOut, X01InRule::doubleIn, 50));
    const auto outcome = match.throwDarts({"D20", "T20"});
    EXPECT_TRUE(outcome.isBust);
    EXPECT_FALSE(match.player(0).x01HasOpenedDoubleIn);
    EXPECT_EQ(match.player(0).score, 50);
    // Next visit Ann starts closed again.
    match.throwDarts({"Miss", "Miss", "Miss"});
    // Ben's three misses have passed the turn back, so the flag now describes Ann's visit.
    EXPECT_FALSE(match.state.openedDoubleInAtStartOfVisit);
}

TEST(X01, LegsRollOverWithTheNextStartingPlayer)
{
    // A start of 40 lets a single D20 win a leg, which keeps the legs below short.
    auto rules = x01(X01OutRule::doubleOut, X01InRule::straightIn, 40);
    rules.x01LegsToWin = 3;
    Match match(rules, 3);
    // Leg 1: Ann misses, Ben misses, Cleo checks out.
    match.throwDarts({"Miss", "Miss", "Miss", "Miss", "Miss", "Miss"});
    // Cleo's finish ends her visit and her leg but not the match, as three legs are needed. A
    // visit can therefore end by a checkout without being reported as a win.
    const auto outcome = match.throwDart("D20");
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_FALSE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Cleo checked out 40 on D20!");
    EXPECT_EQ(match.lastEvent().summary, "Cleo won leg! Starting Set 1 Leg 2");
    EXPECT_EQ(match.lastEvent().roundNumber, 1);
    EXPECT_EQ(match.lastEvent().playerId, playerId(2));
    EXPECT_EQ(match.state.status, MatchStatus::inProgress);
    EXPECT_EQ(match.state.currentLegNumber, 2);
    EXPECT_EQ(match.state.currentSetNumber, 1);
    EXPECT_EQ(match.state.currentRound, 1);
    // The start moves from Ann to Ben, whoever won.
    EXPECT_TRUE(match.isUp(1));
    EXPECT_EQ(match.state.legStartingPlayerIndex, 1);
    EXPECT_TRUE(match.state.currentVisitDarts.empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(match.player(i).score, 40);
        // The new leg resets the score and clears the last visit's text for each player, including
        // those who did not win.
        EXPECT_FALSE(match.player(i).lastVisitSummary);
    }
    EXPECT_EQ(match.player(2).legsWon, 1);
    EXPECT_EQ(match.player(2).setsWon, 0);
    // Counters carry on.
    EXPECT_EQ(match.player(2).successfulCheckouts, 1);
    EXPECT_EQ(match.player(0).turnsCompleted, 1);

    // Leg 2: Ben checks out at once; leg 3 starts with Cleo.
    match.throwDart("D20");
    // Ben both started and won leg 2, and still the start moves on to Cleo. The rotation follows
    // the previous starter and not the winner.
    EXPECT_TRUE(match.isUp(2));
    EXPECT_EQ(match.state.legStartingPlayerIndex, 2);
    EXPECT_EQ(match.lastEvent().summary, "Ben won leg! Starting Set 1 Leg 3");
}

TEST(X01, SetsRollOverAndTheSecondSetWinsTheMatch)
{
    auto rules = x01(X01OutRule::straightOut, X01InRule::straightIn, 20);
    rules.x01LegsToWin = 2;
    rules.x01SetsToWin = 2;
    Match match(rules, 2);
    // Leg 1 Ann; leg 2 starts with Ben, who misses, then Ann wins her second leg: set 1.
    match.throwDart("S20");
    // Ann won the leg, yet Ben starts the next one because she started the last.
    EXPECT_TRUE(match.isUp(1));
    match.throwDarts({"Miss", "Miss", "Miss"});
    match.throwDart("S20");
    EXPECT_EQ(match.lastEvent().summary, "Ann won leg! Starting Set 2 Leg 1");
    EXPECT_EQ(match.player(0).setsWon, 1);
    // Winning the set clears the leg counts of both players, and leg numbering begins again at 1
    // in set 2.
    EXPECT_EQ(match.player(0).legsWon, 0);
    EXPECT_EQ(match.player(1).legsWon, 0);
    EXPECT_EQ(match.state.currentSetNumber, 2);
    EXPECT_EQ(match.state.currentLegNumber, 1);
    // Set 2: Ann starts (after Ben), wins two legs.
    EXPECT_TRUE(match.isUp(0));
    match.throwDart("S20");
    EXPECT_TRUE(match.isUp(1));
    match.throwDarts({"Miss", "Miss", "Miss"});
    const auto outcome = match.throwDart("S20");
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.winnerId, playerId(0));
    EXPECT_EQ(match.player(0).setsWon, 2);
    // The last set starts no new one, so its two legs stay on the record when the match finishes.
    EXPECT_EQ(match.player(0).legsWon, 2);
    EXPECT_EQ(match.lastEvent().summary, "Match finished. Winner: Ann");
}

TEST(X01, NewLegStartPassesOverPausedPlayers)
{
    auto rules = x01(X01OutRule::straightOut, X01InRule::doubleIn, 20);
    rules.x01LegsToWin = 5;
    Match match(rules, 3);
    // The start would normally pass from Ann to Ben. With Ben paused it goes on to Cleo, and the
    // stored starting index must follow her so that the next rotation counts from the player who
    // really started.
    match.player(1).availability = PlayerAvailabilityStatus::pausedTemporarily;
    // D10 does two jobs on a score of 20: it opens under double in and finishes the leg with the
    // same dart.
    match.throwDart("D10");
    EXPECT_TRUE(match.isUp(2));
    EXPECT_EQ(match.state.legStartingPlayerIndex, 2);
    // The new leg closes double in for everybody again, the paused player included.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(match.player(i).x01HasOpenedDoubleIn);
    EXPECT_FALSE(match.state.openedDoubleInAtStartOfVisit);
    EXPECT_EQ(match.state.scoreAtStartOfVisit, 20);
}

TEST(X01, StoredOutOfRangeLegStartIndexStillRotates)
{
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    // The stored index is brought into 0 to 2 before the step to the next player. Plain C++
    // remainder would give -4 % 3 = -1, so negatives need flooring to 2. Adding 1 to the highest
    // value first would overflow, so the reduction has to come before the step.
    const struct {
        std::int64_t stored;
        int next;
    } cases[] = {
        {-4, 0},    // -4 floors to position 2 of 3, so the start moves on to 0
        {4, 2},     // 4 is position 1
        {high, 2},  // 2^63 - 1 is position 1
        {low, 2},   // -2^63 is position 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto rules = x01(X01OutRule::straightOut, X01InRule::straightIn, 20);
        rules.x01LegsToWin = 5;
        Match match(rules, 3);
        match.state.legStartingPlayerIndex = c.stored;
        // Only the index of the leg's starter was changed. Ann is still up, and her S20 wins the
        // leg and sets off the rotation.
        match.throwDart("S20");
        EXPECT_TRUE(match.isUp(c.next));
        EXPECT_EQ(match.state.legStartingPlayerIndex, c.next);
    }
}

} // namespace
} // namespace oxbeam::enginetest
