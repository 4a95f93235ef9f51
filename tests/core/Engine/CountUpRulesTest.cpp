// Count up: points per dart, fixed rounds, tie-breaks and sudden death.

#include "EngineTestSupport.h"

namespace oxbeam::enginetest {
namespace {

// Starts from the shared count-up rules and overrides the round limit and the tie-break. A test
// that leaves the tie-break out gets a shared win on equal totals.
GameRules countUp(std::int64_t rounds, CountUpTieBreakRule tieBreak = CountUpTieBreakRule::sharedWin)
{
    auto rules = rulesFor(GameMode::countUp);
    rules.countUpRounds = rounds;
    rules.countUpTieBreakRule = tieBreak;
    return rules;
}

// Follows one visit in two steps. The first dart reports a running total of its own, and the next
// two complete the visit, whose summary then speaks for all three darts.
TEST(CountUp, DartsAddTheirPoints)
{
    Match match(countUp(3));
    const auto outcome = match.throwDart("T20");
    EXPECT_EQ(outcome.eventSummary, "Ann: T20 (total 60)");
    EXPECT_EQ(match.player(0).score, 60);
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 60);
    // These two darts join the T20 already thrown, so the visit is worth 60 + 60 + 60 = 180, not
    // 120. That is what makes it count as a 180 and as the best visit.
    const auto visit = match.throwDarts({"T20", "T20"});
    EXPECT_TRUE(visit.visitEnded);
    EXPECT_EQ(visit.eventSummary, "Ann scored 180 (total 180)");
    EXPECT_EQ(match.player(0).recorded180s, 1);
    EXPECT_EQ(match.player(0).bestVisitScore, 180);
    EXPECT_EQ(match.player(0).lastVisitSummary, "180");
    EXPECT_EQ(match.lastTurn().scoreAfter, 180);
    EXPECT_TRUE(match.isUp(1));
}

TEST(CountUp, TheHighestTotalAfterTheLastRoundWins)
{
    Match match(countUp(2));
    match.throwDarts({"S20", "S20", "S20"});
    match.throwDarts({"S1", "S1", "S1"});
    match.throwDarts({"S20", "S20", "S20"});
    // Ann has thrown twice and Ben once. The round went to 2 when the turn came back to Ann, and
    // it stays there until Ben has thrown as well.
    EXPECT_EQ(match.state.currentRound, 2);
    const auto outcome = match.throwDarts({"S1", "S1", "S1"});
    // The flag says that this visit ended the match, not that its thrower won. Ben throws the last
    // three darts and loses 6 to 120, so the winner has to be read from the snapshot.
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ben scored 3 (total 6)");
    EXPECT_EQ(match.state.winnerId, playerId(0));
    EXPECT_EQ(match.state.coWinnerIds, std::vector{playerId(0)});
    EXPECT_EQ(match.lastEvent().summary, "Match finished. Winner: Ann");
}

// Both end on 100 after two rounds; Ann's best visit is 60.
TEST(CountUp, TieBreaks)
{
    using R = CountUpTieBreakRule;
    // One row gives Ben's two visits and the expected end. The winner is an index into the players
    // and is compared when set, while the co-winners are compared for every row, the unfinished
    // one included.
    struct Case {
        R rule;
        std::vector<const char*> benFirst;
        std::vector<const char*> benSecond;
        bool finished;
        std::optional<int> winner;
        std::vector<Uuid> coWinners;
    };
    // Ann's visits are 60 and 40. Ben's best visit is 60 in the first, third and last rows, which
    // leaves the two level. It is 70 in the second row, so Ben wins alone, and 50 in the fourth,
    // so Ann does. Level best visits under the highest-visit rule fall back to a shared win.
    const Case cases[] = {
        {R::sharedWin, {"T20", "Miss", "Miss"}, {"S20", "S20", "Miss"}, true, 0, {playerId(0), playerId(1)}},
        {R::highestVisit, {"T20", "S10", "Miss"}, {"S10", "S10", "S10"}, true, 1, {playerId(1)}},
        {R::highestVisit, {"T20", "Miss", "Miss"}, {"S20", "S20", "Miss"}, true, 0, {playerId(0), playerId(1)}},
        {R::highestVisit, {"S20", "S20", "S10"}, {"S20", "S20", "S10"}, true, 0, {playerId(0)}},
        {R::suddenDeathExtraRound, {"T20", "Miss", "Miss"}, {"S20", "S20", "Miss"}, false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)));
        Match match(countUp(2, c.rule));
        const auto visit = [&](const std::vector<const char*>& darts) {
            for (auto d : darts) match.throwDart(d);
        };
        // The visits must alternate in this order. Each has exactly three darts, so the turn
        // passes without any further call.
        visit({"T20", "Miss", "Miss"});  // Ann 60
        visit(c.benFirst);
        visit({"S20", "S20", "Miss"});   // Ann 100
        visit(c.benSecond);
        // Both totals must really be level here, otherwise the expectations below would pass or
        // fail for reasons unrelated to the tie-break.
        ASSERT_EQ(match.player(0).score, 100);
        ASSERT_EQ(match.player(1).score, 100);
        EXPECT_EQ(match.state.status == MatchStatus::finished, c.finished);
        if (c.winner) {
            EXPECT_EQ(match.state.winnerId, playerId(*c.winner));
        }
        EXPECT_EQ(match.state.coWinnerIds, c.coWinners);
    }
}

// The totals run 20 to 20, then 25 to 25, then 30 to 26. Each level round adds one extra round,
// and the third round decides.
TEST(CountUp, SuddenDeathAddsRoundsUntilTheTieBreaks)
{
    Match match(countUp(1, CountUpTieBreakRule::suddenDeathExtraRound));
    match.throwDarts({"S20", "Miss", "Miss"});
    match.throwDarts({"S20", "Miss", "Miss"});
    EXPECT_EQ(match.state.extraSuddenDeathRounds, 1);
    EXPECT_EQ(match.state.status, MatchStatus::inProgress);
    EXPECT_TRUE(match.isUp(0));
    EXPECT_EQ(match.state.currentRound, 2);
    match.throwDarts({"S5", "Miss", "Miss"});
    match.throwDarts({"S5", "Miss", "Miss"});
    EXPECT_EQ(match.state.extraSuddenDeathRounds, 2);
    match.throwDarts({"S5", "Miss", "Miss"});
    const auto outcome = match.throwDarts({"S1", "Miss", "Miss"});
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.winnerId, playerId(0));
    // The deciding round adds no further one, so the count stays at the two extra rounds actually
    // played.
    EXPECT_EQ(match.state.extraSuddenDeathRounds, 2);
}

// After the regular round the totals are 20, 20 and 1. The extra round leaves Ann and Ben at 20
// and takes Cleo to 41.
TEST(CountUp, SuddenDeathPlaysEveryContenderNotOnlyTheLeaders)
{
    Match match(countUp(1, CountUpTieBreakRule::suddenDeathExtraRound), 3);
    match.throwDarts({"S20", "Miss", "Miss"});
    match.throwDarts({"S20", "Miss", "Miss"});
    match.throwDarts({"S1", "Miss", "Miss"});
    EXPECT_EQ(match.state.extraSuddenDeathRounds, 1);
    match.throwDarts({"Miss", "Miss", "Miss"});
    match.throwDarts({"Miss", "Miss", "Miss"});
    EXPECT_TRUE(match.isUp(2));
    // Cleo trailed, but plays the extra round too and overtakes both.
    const auto outcome = match.throwDarts({"S20", "S20", "Miss"});
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.winnerId, playerId(2));
}

TEST(CountUp, APausedContenderIsWaitedFor)
{
    Match match(countUp(1), 3);
    // Set straight on the snapshot, so no turn advance takes place. Ann is up at this point, and
    // Cleo is skipped once the turn reaches her.
    match.player(2).availability = PlayerAvailabilityStatus::pausedTemporarily;
    match.throwDarts({"S20", "Miss", "Miss"});
    match.throwDarts({"S10", "Miss", "Miss"});
    // Cleo has not thrown: the active players go on, and their visits count.
    EXPECT_EQ(match.state.status, MatchStatus::inProgress);
    EXPECT_TRUE(match.isUp(0));
    match.throwDarts({"S20", "Miss", "Miss"});
    EXPECT_EQ(match.player(0).score, 40);
    // Cleo resumes and completes her round: the match ends at her visit.
    match.player(2).availability = PlayerAvailabilityStatus::active;
    // These are Ben's darts. He has to finish his second visit before the turn can reach Cleo
    // again.
    match.throwDarts({"Miss", "Miss", "Miss"});
    EXPECT_TRUE(match.isUp(2));
    // Cleo's first visit completes the one round the match was waiting for. The totals are then
    // Ann 40, Ben 10 and Cleo 1.
    const auto outcome = match.throwDarts({"S1", "Miss", "Miss"});
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.winnerId, playerId(0));
}

TEST(CountUp, AWithdrawnPlayerIsNeitherWaitedForNorRanked)
{
    Match match(countUp(1), 3);
    match.player(2).availability = PlayerAvailabilityStatus::withdrawn;
    // A total that would win easily if withdrawn players were ranked, so Ann's win with 20 shows
    // that they are left out.
    match.player(2).score = 999;
    match.throwDarts({"S20", "Miss", "Miss"});
    const auto outcome = match.throwDarts({"S10", "Miss", "Miss"});
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.winnerId, playerId(0));
}

TEST(CountUp, HugeStoredRoundCountsDoNotOverflow)
{
    Match match(countUp(1, CountUpTieBreakRule::suddenDeathExtraRound));
    // Adding the 5 extra rounds to this limit passes the 64-bit maximum. A wrapped sum would be
    // negative and make round 1 look like the end of the match.
    match.state.rules.countUpRounds = std::numeric_limits<std::int64_t>::max();
    match.state.extraSuddenDeathRounds = 5;
    const auto outcome = match.throwDarts({"S20", "Miss", "Miss"});
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_EQ(match.state.status, MatchStatus::inProgress);
}

} // namespace
} // namespace oxbeam::enginetest
