// A visit entered as a total, and ending a visit early.

#include "EngineTestSupport.h"

namespace oxbeam::enginetest {
namespace {

using GameRulesEngine::applyQuickScore;
using GameRulesEngine::completeCurrentVisitManually;

// Enters whole visits as one total with quickScore and closes visits early with endVisit, then
// checks the score, the counters, the turn record, the event and whose turn is next. In x01 a
// total is subtracted from the score, in count-up and shanghai it is added. Tests that start in
// mid-leg use setScore, which moves the score and the visit's starting score together. A refusal
// throws before Match adopts a new state, so the match can be played on afterwards. The tests of
// check order and early-end refusals call the engine directly with altered copies of the state.
TEST(QuickScore, AMaximumWithoutDartCount)
{
    Match match(x01(X01OutRule::doubleOut));
    // Taken before the entry, because completing the visit moves on to another turn. The finished
    // turn's record must carry this id.
    const auto turnId = match.state.currentTurnId;
    const auto outcome = match.quickScore(180);
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_FALSE(outcome.isBust);
    EXPECT_FALSE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ann scored 180 (remaining 321)");
    EXPECT_EQ(match.lastEvent().kind, GameEventKind::quickScoreCommitted);
    const auto& ann = match.player(0);
    EXPECT_EQ(ann.score, 321);
    EXPECT_EQ(ann.recorded180s, 1);
    EXPECT_EQ(ann.bestVisitScore, 180);
    EXPECT_EQ(ann.lastVisitSummary, "180");
    EXPECT_EQ(ann.turnsCompleted, 1);
    // No dart count was given, so neither the darts nor the points scored with darts are counted,
    // although the 180 is recorded.
    EXPECT_EQ(ann.recordedDartsCount, 0);
    EXPECT_EQ(ann.recordedPointsFromDarts, 0);
    const auto& turn = match.lastTurn();
    EXPECT_EQ(turn.id, turnId);
    EXPECT_EQ(turn.inputMethod, ScoringInputMethod::quickScore);
    EXPECT_TRUE(turn.darts.empty());
    EXPECT_EQ(turn.quickScoreEntry, (QuickScoreEntryRecord{180, std::nullopt}));
    EXPECT_EQ(turn.totalPointsScored, 180);
    EXPECT_EQ(turn.scoreBefore, 501);
    EXPECT_EQ(turn.scoreAfter, 321);
    EXPECT_EQ(match.state.totalCompletedTurns, 1);
    EXPECT_TRUE(match.isUp(1));
}

TEST(QuickScore, RangeAndPossibilityChecks)
{
    struct Case {
        std::int64_t total;
        std::optional<std::int64_t> darts;
        std::optional<EngineValidationError> error;
    };
    // A missing dart count is checked as three darts, which is why the first error names 3. The
    // count must be 1 to 3 and the total 0 to 180. Within that range the darts must be able to
    // make the total: 41 is no single, double or triple, but S1 and D20 make it with two darts,
    // and 121 is above the 120 that two darts can reach.
    const Case cases[] = {
        {179, std::nullopt, EngineValidationError::quickScoreNotAchievable(179, 3)},
        {163, 3, EngineValidationError::quickScoreNotAchievable(163, 3)},
        {181, std::nullopt, EngineValidationError::quickScoreOutOfRange()},
        {-1, std::nullopt, EngineValidationError::quickScoreOutOfRange()},
        {60, 0, EngineValidationError::quickScoreOutOfRange()},
        {60, 4, EngineValidationError::quickScoreOutOfRange()},
        {41, 1, EngineValidationError::quickScoreNotAchievable(41, 1)},
        {121, 2, EngineValidationError::quickScoreNotAchievable(121, 2)},
        {41, 2, std::nullopt},
        {0, std::nullopt, std::nullopt},
        {0, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " with " + (c.darts ? std::to_string(*c.darts) : "no") + " darts");
        Match match(x01(X01OutRule::doubleOut));
        if (c.error) {
            // A full copy, so that the comparison after the refusal covers the whole state and not
            // just the score.
            const auto before = match.state;
            expectRefused([&] { match.quickScore(c.total, c.darts); }, *c.error);
            EXPECT_EQ(match.state, before);
        } else {
            match.quickScore(c.total, c.darts);
            // For example, 41 leaves 460, and a total of 0 leaves 501.
            EXPECT_EQ(match.player(0).score, 501 - c.total);
        }
    }
}

TEST(QuickScore, GivenDartsFeedTheDartCounters)
{
    Match match(x01(X01OutRule::doubleOut));
    // With the count given, the dart counters rise by 2 darts and 41 points, in contrast to an
    // entry without it.
    match.quickScore(41, 2);
    EXPECT_EQ(match.player(0).recordedDartsCount, 2);
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 41);
    EXPECT_EQ(match.lastTurn().quickScoreEntry, (QuickScoreEntryRecord{41, 2}));
}

TEST(QuickScore, AFinishUnderDoubleOrMasterOutMustBeThrownDartByDart)
{
    // A total does not tell which dart came last: 40 can be D20 or two S20. These out rules depend
    // on the last dart, so the finish is refused and the state stays as it was.
    for (auto rule : {X01OutRule::doubleOut, X01OutRule::masterOut}) {
        Match match(x01(rule));
        setScore(match, 40);
        const auto before = match.state;
        expectRefused([&] { match.quickScore(40); }, EngineValidationError::quickScoreRequiresDetailedCheckout());
        EXPECT_EQ(match.state, before);
    }
}

TEST(QuickScore, AStraightOutFinishWinsTheLeg)
{
    // Straight out accepts any last dart, so the total alone is enough to finish.
    Match match(x01(X01OutRule::straightOut));
    setScore(match, 40);
    const auto outcome = match.quickScore(40);
    EXPECT_TRUE(outcome.isWin);
    EXPECT_FALSE(outcome.isBust);
    EXPECT_EQ(outcome.eventSummary, "Ann scored 40 (remaining 0)");
    const auto& ann = match.player(0);
    EXPECT_EQ(ann.successfulCheckouts, 1);
    EXPECT_EQ(ann.highestCheckout, 40);
    // The finish counts as a successful checkout of 40 but adds no attempt, so attempts can be
    // lower than successes.
    EXPECT_EQ(ann.checkoutAttempts, 0);
    EXPECT_TRUE(match.lastTurn().isWinningTurn);
    EXPECT_EQ(match.lastTurn().scoreAfter, 0);
    EXPECT_EQ(match.lastEvent().summary, "Match finished. Winner: Ann");
}

TEST(QuickScore, AStraightOutFinishCanStartTheNextLeg)
{
    auto rules = x01(X01OutRule::straightOut);
    // Two legs are needed, so the first one ends the visit without winning the match.
    rules.x01LegsToWin = 2;
    Match match(rules);
    setScore(match, 40);
    // One dart is possible for 40, as D20.
    const auto outcome = match.quickScore(40, 1);
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_FALSE(outcome.isWin);
    EXPECT_EQ(match.state.currentLegNumber, 2);
    // Ann won the first leg, and Ben throws first in the second.
    EXPECT_TRUE(match.isUp(1));
    EXPECT_EQ(match.lastEvent().summary, "Ann won leg! Starting Set 1 Leg 2");
}

TEST(QuickScore, BustsByOutRule)
{
    struct Case {
        X01OutRule rule;
        std::int64_t score;
        std::int64_t total;
        bool bust;
    };
    // From 41 a total of 40 leaves 1, which no double or triple can finish, so double and master
    // out bust. Straight out plays on with 1 left. Going below zero busts under straight out too:
    // 30 minus 40 is -10.
    const Case cases[] = {
        {X01OutRule::doubleOut, 41, 40, true},  {X01OutRule::masterOut, 41, 40, true},
        {X01OutRule::straightOut, 41, 40, false}, {X01OutRule::straightOut, 30, 40, true},
        {X01OutRule::doubleOut, 30, 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)) + " " + std::to_string(c.score) + " - " + std::to_string(c.total));
        Match match(x01(c.rule));
        setScore(match, c.score);
        // The count of 3 is given so that the dart counter can be checked on a bust as well.
        const auto outcome = match.quickScore(c.total, 3);
        EXPECT_EQ(outcome.isBust, c.bust);
        EXPECT_TRUE(outcome.visitEnded);
        if (c.bust) {
            EXPECT_EQ(outcome.eventSummary, "Ann busted with Quick Score " + std::to_string(c.total));
            EXPECT_EQ(match.lastEvent().kind, GameEventKind::bust);
            // A bust puts the score back to the start of the visit. The three darts still count,
            // but they bring no points, neither to the player nor in the turn record.
            EXPECT_EQ(match.player(0).score, c.score);
            EXPECT_EQ(match.player(0).bustsCount, 1);
            EXPECT_EQ(match.player(0).lastVisitSummary, "Bust");
            EXPECT_EQ(match.player(0).recordedDartsCount, 3);
            EXPECT_EQ(match.player(0).recordedPointsFromDarts, 0);
            EXPECT_EQ(match.lastTurn().totalPointsScored, 0);
            EXPECT_EQ(match.lastTurn().scoreAfter, c.score);
            EXPECT_TRUE(match.lastTurn().isBust);
        } else {
            EXPECT_EQ(match.player(0).score, c.score - c.total);
        }
        // The turn passes to Ben whether the visit busts or not.
        EXPECT_TRUE(match.isUp(1));
    }
}

TEST(QuickScore, DoubleInNotOpenedComesAfterRangeAndPossibility)
{
    // Until Ann has opened with a double, even a total of 0 is refused. The last two cases show
    // the order: 181 and 179 break the double-in rule as well, but the range and possibility
    // errors are reported.
    const struct {
        std::int64_t total;
        EngineValidationError error;
    } cases[] = {
        {60, EngineValidationError::quickScoreRequiresDetailedDoubleIn()},
        {0, EngineValidationError::quickScoreRequiresDetailedDoubleIn()},
        {181, EngineValidationError::quickScoreOutOfRange()},
        {179, EngineValidationError::quickScoreNotAchievable(179, 3)},
    };
    for (const auto& c : cases) {
        Match match(x01(X01OutRule::doubleOut, X01InRule::doubleIn));
        expectRefused([&] { match.quickScore(c.total); }, c.error);
    }
    // Once opened the quick score is accepted.
    Match match(x01(X01OutRule::doubleOut, X01InRule::doubleIn));
    // The flag is set directly in place of throwing an opening double. Then 501 minus 60 leaves
    // 441.
    match.player(0).x01HasOpenedDoubleIn = true;
    match.quickScore(60);
    EXPECT_EQ(match.player(0).score, 441);
}

TEST(QuickScore, CheckOrder)
{
    Match match(x01(X01OutRule::doubleOut));
    struct Case {
        const char* name;
        std::function<void(MatchStateSnapshot&)> prepare;
        std::optional<Uuid> expected;
        std::int64_t total;
        EngineValidationError error;
    };
    // The cases carry further errors on purpose. A paused match is also given the wrong player and
    // the impossible total 999, so the error thrown shows which check comes first. The last two
    // name Ann, the current player, because a wrong player would be reported before the open visit
    // or the range.
    const Case cases[] = {
        {"paused match", [](auto& s) { s.status = MatchStatus::paused; }, playerId(1), 999,
         EngineValidationError::matchNotActive()},
        {"no current player", [](auto& s) { s.currentPlayerId.reset(); }, playerId(1), 999,
         EngineValidationError::noActivePlayer()},
        {"current player paused",
         [](auto& s) { s.participants.at(playerId(0)).availability = PlayerAvailabilityStatus::pausedTemporarily; },
         playerId(1), 999, EngineValidationError::noActivePlayer()},
        {"wrong player", [](auto&) {}, playerId(1), 999, EngineValidationError::wrongPlayerTurn()},
        {"open visit", [](auto& s) { s.currentVisitDarts.push_back(dart("S1")); }, playerId(0), 999,
         EngineValidationError::unfinishedVisitBeforeMethodSwitch()},
        {"out of range", [](auto&) {}, playerId(0), 999, EngineValidationError::quickScoreOutOfRange()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy per case keeps one case's changes out of the next.
        auto s = match.state;
        c.prepare(s);
        expectRefused([&] { applyQuickScore(c.total, std::nullopt, c.expected, s, testTime(1), match.ids); },
                      c.error);
    }
    // Naming the current player is fine.
    const auto outcome = applyQuickScore(60, std::nullopt, playerId(0), match.state, testTime(1), match.ids);
    // The engine was called directly, so the result is in the outcome's snapshot while match.state
    // still has 501.
    EXPECT_EQ(outcome.snapshot.participants.at(playerId(0)).score, 441);
}

TEST(QuickScore, RefusedInModesWithoutTotals)
{
    // These modes need to know which numbers were hit, so an otherwise possible total such as 20
    // is refused.
    for (auto mode : {GameMode::cricket, GameMode::killer, GameMode::aroundTheClock}) {
        SCOPED_TRACE(std::string(rawValue(mode)));
        Match match(rulesFor(mode));
        expectRefused([&] { match.quickScore(20); }, EngineValidationError::quickScoreNotSupportedInMode());
        // With an open visit, the open-visit check comes first.
        match.throwDart("Miss");
        expectRefused([&] { match.quickScore(20); }, EngineValidationError::unfinishedVisitBeforeMethodSwitch());
    }
}

TEST(QuickScore, CountUpAddsTheTotal)
{
    auto rules = rulesFor(GameMode::countUp);
    rules.countUpRounds = 5;
    Match match(rules);
    match.player(0).score = 100;
    // The visit's starting score is moved along with the score; the turn record below takes its
    // scoreBefore of 100 from the start of the visit.
    match.state.scoreAtStartOfVisit = 100;
    const auto outcome = match.quickScore(60, 3);
    EXPECT_EQ(outcome.eventSummary, "Ann scored 60 (total 160)");
    EXPECT_EQ(match.lastEvent().kind, GameEventKind::quickScoreCommitted);
    EXPECT_EQ(match.player(0).score, 160);
    EXPECT_EQ(match.player(0).recordedDartsCount, 3);
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 60);
    EXPECT_EQ(match.lastTurn().scoreBefore, 100);
    EXPECT_EQ(match.lastTurn().scoreAfter, 160);
    // It is Ben's turn now. The refusal does not use it up, so the 180 on the next line is his.
    expectRefused([&] { match.quickScore(179); }, EngineValidationError::quickScoreNotAchievable(179, 3));
    match.quickScore(180);
    EXPECT_EQ(match.player(1).recorded180s, 1);
}

TEST(QuickScore, CountUpLastRoundEndsTheMatch)
{
    auto rules = rulesFor(GameMode::countUp);
    rules.countUpRounds = 1;
    Match match(rules);
    match.quickScore(100);
    // Ben's entry completes the only round and ends the match. isWin reports that end, not that
    // Ben won: Ann wins with 100 to his 60.
    const auto outcome = match.quickScore(60);
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ben scored 60 (total 60)");
    EXPECT_EQ(match.state.winnerId, playerId(0));
}

TEST(QuickScore, ShanghaiTotalsFollowTheRoundsTarget)
{
    struct Case {
        std::int64_t round;
        std::int64_t total;
        std::optional<std::int64_t> darts;
        std::optional<EngineValidationError> error;
    };
    // The round's number is the target, and a dart scores one, two or three times that. On 7,
    // three darts reach at most 63 and two at most 42, and 15 fails because it is no multiple of
    // 7. A round of 25 is limited to target 20, so the highest total is 9 times 20, or 180.
    const Case cases[] = {
        {7, 14, std::nullopt, std::nullopt},
        {7, 15, std::nullopt, EngineValidationError::quickScoreNotAchievable(15, 3)},
        {7, 63, std::nullopt, std::nullopt},
        {7, 63, 2, EngineValidationError::quickScoreNotAchievable(63, 2)},
        {7, 42, 2, std::nullopt},
        {7, 64, std::nullopt, EngineValidationError::quickScoreOutOfRange()},
        {25, 180, std::nullopt, std::nullopt},
        {25, 181, std::nullopt, EngineValidationError::quickScoreOutOfRange()},
        // A stored round of 0 or less plays on 1 (and divides by nothing smaller).
        {0, 9, std::nullopt, std::nullopt},
        {0, 10, std::nullopt, EngineValidationError::quickScoreOutOfRange()},
        {-3, 2, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.round) + " total " + std::to_string(c.total));
        auto rules = rulesFor(GameMode::shanghai);
        rules.shanghaiRounds = 20;
        // Instant win is switched on so that the isWin check below has a meaning.
        rules.shanghaiInstantWin = true;
        Match match(rules);
        // Set directly in the state, which also allows rounds that normal play would not start
        // with, such as 0 or -3.
        match.state.currentRound = c.round;
        if (c.error) {
            expectRefused([&] { match.quickScore(c.total, c.darts); }, *c.error);
        } else {
            const auto outcome = match.quickScore(c.total, c.darts);
            EXPECT_FALSE(outcome.isWin);  // no shanghai by quick score
            EXPECT_EQ(match.player(0).score, c.total);
        }
    }
}

TEST(EarlyVisitEnd, X01KeepsTheScoreAndRecordsThePoints)
{
    Match match(x01(X01OutRule::doubleOut));
    match.throwDart("S20");
    const auto outcome = match.endVisit();
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_FALSE(outcome.isBust);
    EXPECT_EQ(outcome.eventSummary, "Ann completed visit (20)");
    EXPECT_EQ(match.lastEvent().kind, GameEventKind::visitCompleted);
    // The dart already lowered the score from 501 to 481 when it was thrown. Ending the visit
    // keeps that score and writes the turn with its one dart.
    EXPECT_EQ(match.player(0).score, 481);
    EXPECT_EQ(match.player(0).lastVisitSummary, "S20");
    EXPECT_EQ(match.player(0).bestVisitScore, 20);
    EXPECT_EQ(match.player(0).turnsCompleted, 1);
    EXPECT_EQ(match.lastTurn().inputMethod, ScoringInputMethod::dartByDart);
    EXPECT_EQ(match.lastTurn().darts.size(), 1u);
    EXPECT_EQ(match.lastTurn().totalPointsScored, 20);
    EXPECT_EQ(match.lastTurn().scoreBefore, 501);
    EXPECT_EQ(match.lastTurn().scoreAfter, 481);
    EXPECT_TRUE(match.isUp(1));
}

TEST(EarlyVisitEnd, WithoutDarts)
{
    Match match(x01(X01OutRule::doubleOut));
    // An empty visit is accepted. It is recorded with no darts and "0" as its summary.
    const auto outcome = match.endVisit();
    EXPECT_EQ(outcome.eventSummary, "Ann completed visit (0)");
    EXPECT_EQ(match.player(0).lastVisitSummary, "0");
    EXPECT_TRUE(match.lastTurn().darts.empty());
}

TEST(EarlyVisitEnd, PointsPerMode)
{
    struct Case {
        GameMode mode;
        std::vector<const char*> darts;
        std::int64_t points;
        std::int64_t best;
    };
    // In cricket T20 closes the 20 and S20 then scores, so 20 points count and not 80. In shanghai
    // round 1, T1 gives 3 and S2 nothing. Killer and around the clock record the darts' face
    // values, 10 + 3 and 1 + 21. The best visit stays 0 in cricket, killer and around the clock,
    // and follows the points in the other three.
    const Case cases[] = {
        {GameMode::x01, {"T20", "T20"}, 120, 120},
        {GameMode::cricket, {"T20", "S20"}, 20, 0},
        {GameMode::countUp, {"T20", "D5"}, 70, 70},
        {GameMode::shanghai, {"T1", "S2"}, 3, 3},
        {GameMode::killer, {"D5", "S3"}, 13, 0},
        {GameMode::aroundTheClock, {"S1", "T7"}, 22, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.mode)));
        Match match(rulesFor(c.mode));
        for (auto d : c.darts) match.throwDart(d);
        const auto outcome = match.endVisit();
        EXPECT_EQ(outcome.eventSummary, "Ann completed visit (" + std::to_string(c.points) + ")");
        EXPECT_EQ(match.lastTurn().totalPointsScored, c.points);
        EXPECT_EQ(match.player(0).bestVisitScore, c.best);
        EXPECT_TRUE(match.isUp(1));
    }
}

TEST(EarlyVisitEnd, KillerRecordsLivesBeforeAndAfter)
{
    auto rules = rulesFor(GameMode::killer);
    rules.killerSelfHitRule = KillerSelfHitRule::loseLife;
    // Fixed numbers make D5 a certain self-hit for Ann.
    Match match(rules, 2, {{playerId(0), 5}, {playerId(1), 6}});
    match.player(0).isKillerActive = true;
    match.throwDart("D5");
    match.endVisit();
    // The points are the face value of D5, while the scores before and after are lives. The hit
    // costs one life under onePerHit, not two.
    EXPECT_EQ(match.lastTurn().totalPointsScored, 10);
    EXPECT_EQ(match.lastTurn().scoreBefore, 3);
    EXPECT_EQ(match.lastTurn().scoreAfter, 2);
}

TEST(EarlyVisitEnd, CountsAMaximumAndEndsFixedRounds)
{
    auto rules = rulesFor(GameMode::countUp);
    rules.countUpRounds = 1;
    // With one player, one visit completes the round, and the single round ends the match.
    Match match(rules, 1);
    // The visit's starting score stays at 0, so the rise is 180 minus 0. That counts as a maximum
    // even though no dart was thrown.
    match.player(0).score = 180;  // a corrected score counts as the visit's rise
    const auto outcome = match.endVisit();
    EXPECT_EQ(match.player(0).recorded180s, 1);
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.winnerId, playerId(0));
}

TEST(EarlyVisitEnd, Refusals)
{
    Match match(x01(X01OutRule::doubleOut));
    auto paused = match.state;
    paused.status = MatchStatus::paused;
    expectRefused([&] { completeCurrentVisitManually(paused, testTime(1), match.ids); },
                  EngineValidationError::matchNotActive());
    auto nobody = match.state;
    nobody.currentPlayerId.reset();
    expectRefused([&] { completeCurrentVisitManually(nobody, testTime(1), match.ids); },
                  EngineValidationError::noActivePlayer());
    auto unknown = match.state;
    // The match has the players 0 and 1. An id that is not among them is refused with the same
    // error as having no current player.
    unknown.currentPlayerId = playerId(9);
    expectRefused([&] { completeCurrentVisitManually(unknown, testTime(1), match.ids); },
                  EngineValidationError::noActivePlayer());
    // Availability is not tested here.
    auto pausedPlayer = match.state;
    pausedPlayer.participants.at(playerId(0)).availability = PlayerAvailabilityStatus::pausedTemporarily;
    // This differs from the quick score, which refuses the same state with noActivePlayer. A
    // paused player's open visit can therefore still be closed.
    EXPECT_TRUE(completeCurrentVisitManually(pausedPlayer, testTime(1), match.ids).visitEnded);
}

} // namespace
} // namespace oxbeam::enginetest
