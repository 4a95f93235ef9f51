// Shanghai: the round's number scores, the instant win, the round limit and ties.

#include "EngineTestSupport.h"

namespace oxbeam::enginetest {
namespace {

// Starts from the shared shanghai defaults and sets only what these tests vary. The tie break
// defaults to a shared win, so tests without a tie can leave it out.
GameRules shanghai(std::int64_t rounds, bool instantWin,
                   CountUpTieBreakRule tieBreak = CountUpTieBreakRule::sharedWin)
{
    auto rules = rulesFor(GameMode::shanghai);
    rules.shanghaiRounds = rounds;
    rules.shanghaiInstantWin = instantWin;
    rules.countUpTieBreakRule = tieBreak;
    return rules;
}

TEST(Shanghai, OnlyTheRoundsNumberScores)
{
    Match match(shanghai(7, false));
    // In round 1 the target is 1, so T20 counts as a thrown dart but adds no points. D1 and S1
    // then give 2 + 1 = 3, and the points counter also holds 3, not 63.
    const auto first = match.throwDart("T20");
    EXPECT_EQ(first.eventSummary, "Ann: T20");
    EXPECT_EQ(match.player(0).score, 0);
    EXPECT_EQ(match.player(0).recordedDartsCount, 1);
    match.throwDart("D1");
    const auto outcome = match.throwDart("S1");
    EXPECT_EQ(outcome.eventSummary, "Ann scored 3 on 1");
    EXPECT_EQ(match.player(0).score, 3);
    EXPECT_EQ(match.player(0).lastVisitSummary, "3");
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 3);
}

TEST(Shanghai, TheShanghaiWinsWithInstantWin)
{
    struct Case {
        bool instantWin;
        std::vector<const char*> darts;
        bool wins;
        const char* summary;
    };
    // A shanghai is a single, a double and a triple of the round's number in one visit, in either
    // order tried here: 1 + 2 + 3 = 6. Two singles and a triple make 5 without the double. With
    // the instant win off, the full set is just an ordinary 6.
    const Case cases[] = {
        {true, {"S1", "D1", "T1"}, true, "Ann hit SHANGHAI on 1 and won!"},
        {true, {"T1", "S1", "D1"}, true, "Ann hit SHANGHAI on 1 and won!"},
        {true, {"S1", "S1", "T1"}, false, "Ann scored 5 on 1"},
        {false, {"S1", "D1", "T1"}, false, "Ann scored 6 on 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        Match match(shanghai(7, c.instantWin));
        std::optional<DartApplicationOutcome> outcome;
        // Each throw overwrites the outcome, so the checks below see the third dart, the one that
        // ends the visit.
        for (auto d : c.darts) outcome = match.throwDart(d);
        EXPECT_EQ(outcome->isWin, c.wins);
        EXPECT_EQ(outcome->eventSummary, c.summary);
        if (c.wins) {
            EXPECT_EQ(match.player(0).lastVisitSummary, "SHANGHAI!");
            EXPECT_EQ(match.player(0).score, 6);
            EXPECT_EQ(match.player(0).bestVisitScore, 6);
            EXPECT_TRUE(match.lastTurn().isWinningTurn);
            EXPECT_EQ(match.state.winnerId, playerId(0));
            EXPECT_EQ(match.lastEvent().summary, "Match finished. Winner: Ann");
        }
    }
}

// Legs and sets are x01 settings; a shanghai ends the match outright.
TEST(Shanghai, AShanghaiEndsTheMatchWhateverTheLegSettings)
{
    auto rules = shanghai(7, true);
    // In x01 this would send a first win on to another leg.
    rules.x01LegsToWin = 2;
    Match match(rules);
    EXPECT_TRUE(match.throwDarts({"S1", "D1", "T1"}).isWin);
    EXPECT_EQ(match.state.status, MatchStatus::finished);
}

TEST(Shanghai, TheTargetFollowsTheRoundUpToTwenty)
{
    struct Case {
        std::int64_t round;
        const char* dart;
        std::int64_t points;
    };
    // The target is the round held within 1 to 20. Rounds 21 and 25 therefore still aim at 20,
    // where T20 gives 60 and S20 gives 20.
    const Case cases[] = {
        {7, "T7", 21}, {7, "T20", 0}, {20, "D20", 40}, {21, "T20", 60}, {25, "S20", 20},
        // A stored round of 0 or less keeps the target at 1.
        {0, "S1", 1}, {-5, "D1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.round) + " " + c.dart);
        Match match(shanghai(20, false));
        // Writing the round into the state gets there without playing the earlier rounds, and
        // allows rounds that play would not reach.
        match.state.currentRound = c.round;
        match.throwDart(c.dart);
        EXPECT_EQ(match.player(0).score, c.points);
    }
}

TEST(Shanghai, NoMaximumIsCountedDartByDart)
{
    Match match(shanghai(20, false));
    match.state.currentRound = 20;
    match.throwDarts({"T20", "T20", "T20"});
    EXPECT_EQ(match.player(0).score, 180);
    EXPECT_EQ(match.player(0).bestVisitScore, 180);
    // Three T20 in round 20 all score, yet the 180 shows up only in the total and the best visit,
    // not in the maximum counter.
    EXPECT_EQ(match.player(0).recorded180s, 0);
}

TEST(Shanghai, TheHighestTotalAfterTheRoundsWins)
{
    Match match(shanghai(2, false));
    match.throwDarts({"S1", "Miss", "Miss"});
    match.throwDarts({"D1", "Miss", "Miss"});
    match.throwDarts({"S2", "Miss", "Miss"});
    // Ben's last dart closes round 2 with Ann on 1 + 2 = 3 and Ben on 2. The outcome is a win
    // although the thrower lost: the flag says that the match was decided, not who threw.
    const auto outcome = match.throwDarts({"Miss", "Miss", "Miss"});
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.winnerId, playerId(0));
    EXPECT_EQ(match.player(0).score, 3);
}

TEST(Shanghai, SuddenDeathActsAsASharedWin)
{
    Match match(shanghai(1, false, CountUpTieBreakRule::suddenDeathExtraRound));
    match.throwDarts({"S1", "Miss", "Miss"});
    const auto outcome = match.throwDarts({"S1", "Miss", "Miss"});
    EXPECT_TRUE(outcome.isWin);
    // Both players stand at 1 after the only round, and no extra round is added. The winner id
    // names the first of the tied players, while the co-winner list holds both.
    EXPECT_EQ(match.state.extraSuddenDeathRounds, 0);
    EXPECT_EQ(match.state.winnerId, playerId(0));
    EXPECT_EQ(match.state.coWinnerIds, (std::vector{playerId(0), playerId(1)}));
}

TEST(Shanghai, HighestVisitSettlesATie)
{
    Match match(shanghai(2, false, CountUpTieBreakRule::highestVisit));
    match.throwDarts({"S1", "Miss", "Miss"});  // Ann 1
    match.throwDarts({"T1", "Miss", "Miss"});  // Ben 3
    match.throwDarts({"S2", "Miss", "Miss"});  // Ann 3, best visit 2
    match.throwDarts({"S1", "Miss", "Miss"});  // Ben: a 1 scores nothing in round 2
    // The totals must be level here, or the tie break would not be what decides. Ben's best visit
    // of 3 beats Ann's 2, which leaves him as the sole winner.
    ASSERT_EQ(match.player(0).score, 3);
    ASSERT_EQ(match.player(1).score, 3);
    EXPECT_EQ(match.state.winnerId, playerId(1));
    EXPECT_EQ(match.state.coWinnerIds, std::vector{playerId(1)});
}

} // namespace
} // namespace oxbeam::enginetest
