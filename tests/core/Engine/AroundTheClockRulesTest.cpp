// Around the clock: hit rules, the bull as last target, completion.

#include "EngineTestSupport.h"

namespace oxbeam::enginetest {
namespace {

// Starts from the shared around-the-clock rules and changes just the hit rule and the bull
// setting. The bull is left out unless a test asks for it, so by default the sequence ends at 20.
GameRules aroundTheClock(AroundTheClockHitRule rule, bool bull = false)
{
    auto rules = rulesFor(GameMode::aroundTheClock);
    rules.aroundTheClockHitRule = rule;
    rules.aroundTheClockIncludeBull = bull;
    return rules;
}

// Puts Ann on `target` with the targets before it completed.
void putOnTarget(Match& match, std::int64_t target, std::int64_t completed)
{
    match.player(0).aroundTheClockTarget = target;
    match.player(0).score = completed;
    // The visit's start score moves with the score, so the open visit begins level with the
    // position set here. From 18 completed, two hits then give a visit total of 2, not 20.
    match.state.scoreAtStartOfVisit = completed;
}

// One dart from a fresh match, where the target is 1 and the score 0. A dart that counts moves
// them to 2 and 1; one that doesn't leaves both alone, whether the number or the ring is wrong.
TEST(AroundTheClock, HitRulesOnANumber)
{
    using R = AroundTheClockHitRule;
    struct Case {
        R rule;
        const char* dart;
        bool counts;
    };
    const Case cases[] = {
        {R::any, "S1", true},         {R::any, "D1", true},         {R::any, "T1", true},
        {R::any, "S2", false},        {R::singleOnly, "S1", true},  {R::singleOnly, "D1", false},
        {R::doubleOnly, "S1", false}, {R::doubleOnly, "D1", true},  {R::tripleOnly, "D1", false},
        {R::tripleOnly, "T1", true},  {R::any, "Miss", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)) + " " + c.dart);
        // A new match for each row, so a hit in one case can't move the target of the next.
        Match match(aroundTheClock(c.rule));
        const auto outcome = match.throwDart(c.dart);
        EXPECT_EQ(match.player(0).aroundTheClockTarget, c.counts ? 2 : 1);
        EXPECT_EQ(match.player(0).score, c.counts ? 1 : 0);
        // The visit is still open after one dart, so the summary names the dart in the same way
        // for a hit and a miss.
        EXPECT_EQ(outcome.eventSummary, std::string("Ann: ") + dart(c.dart).displayLabel());
    }
}

// On the bull, with the bull included.
TEST(AroundTheClock, HitRulesOnTheBull)
{
    using R = AroundTheClockHitRule;
    struct Case {
        R rule;
        const char* dart;
        bool completes;
    };
    // The bull has no triple ring, so under tripleOnly the inner bull stands in for it and 25 is
    // refused. Under singleOnly it is the other way round: 25 counts and the inner bull doesn't.
    const Case cases[] = {
        {R::any, "25", true},          {R::any, "Bull", true},         {R::singleOnly, "25", true},
        {R::singleOnly, "Bull", false}, {R::doubleOnly, "Bull", true},  {R::doubleOnly, "25", false},
        {R::tripleOnly, "Bull", true},  {R::tripleOnly, "25", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)) + " " + c.dart);
        Match match(aroundTheClock(c.rule, true));
        // The bull is stored as target 25 and comes after twenty completed numbers, so hitting it
        // makes the score 21.
        putOnTarget(match, 25, 20);
        const auto outcome = match.throwDart(c.dart);
        EXPECT_EQ(match.player(0).aroundTheClockCompleted, c.completes);
        EXPECT_EQ(match.player(0).score, c.completes ? 21 : 20);
        EXPECT_EQ(outcome.isWin, c.completes);
    }
}

TEST(AroundTheClock, ADartAdvancesOneTargetOnly)
{
    Match match(aroundTheClock(AroundTheClockHitRule::any));
    // The first S1 moves the target to 2, the second S1 no longer fits, and S2 moves it to 3. That
    // leaves two completed targets from three darts.
    match.throwDarts({"S1", "S1", "S2"});
    EXPECT_EQ(match.player(0).aroundTheClockTarget, 3);
    EXPECT_EQ(match.player(0).score, 2);
    // A visit's points are targets completed, not the value of the darts, which would be 1 + 1 + 2
    // = 4.
    EXPECT_EQ(match.lastTurn().totalPointsScored, 2);
    EXPECT_EQ(match.lastTurn().scoreAfter, 2);
}

TEST(AroundTheClock, TwentyEndsTheSequenceWithoutTheBull)
{
    Match match(aroundTheClock(AroundTheClockHitRule::any, false));
    putOnTarget(match, 20, 19);
    const auto outcome = match.throwDart("S20");
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.player(0).score, 20);
    // Completing the last number leaves the target where it was; it doesn't run on to 21 or 25.
    EXPECT_EQ(match.player(0).aroundTheClockTarget, 20);
}

TEST(AroundTheClock, TwentyLeadsToTheBullWhenIncluded)
{
    Match match(aroundTheClock(AroundTheClockHitRule::any, true));
    putOnTarget(match, 20, 19);
    const auto outcome = match.throwDart("S20");
    EXPECT_FALSE(outcome.isWin);
    EXPECT_EQ(match.player(0).score, 20);
    // The target jumps from 20 straight to 25, while the score goes up by one as for any other
    // number.
    EXPECT_EQ(match.player(0).aroundTheClockTarget, 25);
    match.throwDart("25");
    EXPECT_EQ(match.player(0).score, 21);
    // The bull is the second dart of this visit, so the match finishes without waiting for a
    // third.
    EXPECT_EQ(match.state.status, MatchStatus::finished);
}

TEST(AroundTheClock, ThirdDartNamesTheNextTarget)
{
    struct Case {
        bool bull;
        std::int64_t target;
        const char* visitText;
        const char* summary;
    };
    // The same target is worded in two ways: the visit text writes the bull as a word, the event
    // summary keeps the stored number 25.
    const Case cases[] = {
        {false, 7, "Target 7", "Ann next target: 7"},
        {true, 25, "Target Bull", "Ann next target: 25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        Match match(aroundTheClock(AroundTheClockHitRule::any, c.bull));
        putOnTarget(match, c.target, 6);
        // Three misses end the visit with the target unchanged, so the text names the target the
        // player comes back to.
        const auto outcome = match.throwDarts({"Miss", "Miss", "Miss"});
        EXPECT_TRUE(outcome.visitEnded);
        EXPECT_EQ(outcome.eventSummary, c.summary);
        EXPECT_EQ(match.player(0).lastVisitSummary, c.visitText);
        EXPECT_TRUE(match.isUp(1));
    }
}

TEST(AroundTheClock, CompletingTheSequenceFinishesTheMatch)
{
    Match match(aroundTheClock(AroundTheClockHitRule::any));
    putOnTarget(match, 19, 18);
    // Two darts are enough: the win closes the visit early, and the visit text lists just the
    // darts thrown.
    const auto outcome = match.throwDarts({"S19", "T20"});
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ann completed Around the Clock!");
    EXPECT_EQ(match.player(0).lastVisitSummary, "S19 T20");
    EXPECT_TRUE(match.lastTurn().isWinningTurn);
    // Two targets completed, from 18 to 20. The triple adds one like any other hit.
    EXPECT_EQ(match.lastTurn().totalPointsScored, 2);
    const auto& events = match.state.events;
    // The completion is logged before the end of the match, so it stands second to last.
    EXPECT_EQ(events[events.size() - 2].summary, "Ann completed Around the Clock!");
    EXPECT_EQ(events.back().summary, "Match finished. Winner: Ann");
    EXPECT_EQ(match.state.winnerId, playerId(0));
}

// Legs and sets are x01 settings: outside x01 the first completion ends the match, whatever
// the stored legs and sets say, instead of starting a leg the mode cannot play.
TEST(AroundTheClock, LegsAndSetsSettingsDoNotApply)
{
    auto rules = aroundTheClock(AroundTheClockHitRule::any);
    rules.x01LegsToWin = 3;
    rules.x01SetsToWin = 2;
    Match match(rules);
    putOnTarget(match, 20, 19);
    const auto outcome = match.throwDart("S20");
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(match.state.status, MatchStatus::finished);
    EXPECT_EQ(match.state.winnerId, playerId(0));
    // The win is still booked as one leg and one set, even though the stored settings ask for 3
    // and 2.
    EXPECT_EQ(match.player(0).legsWon, 1);
    EXPECT_EQ(match.player(0).setsWon, 1);
    EXPECT_EQ(match.player(0).score, 20);  // not reset to an x01 starting score
    EXPECT_EQ(match.lastEvent().summary, "Match finished. Winner: Ann");
}

// A file may hold negative leg or set counts; the completion still ends the match.
TEST(AroundTheClock, CompletionEndsTheMatchWhateverTheStoredLegAndSetCounts)
{
    for (const std::int64_t stored : {std::int64_t{-5}, std::int64_t{0}, std::int64_t{7}}) {
        SCOPED_TRACE(stored);
        Match match(aroundTheClock(AroundTheClockHitRule::any));
        putOnTarget(match, 20, 19);
        // A reference into the match's own state, so the stored counts are in place before the
        // winning dart is thrown.
        auto& ann = match.state.participants.at(playerId(0));
        ann.legsWon = stored;
        ann.setsWon = stored;
        const auto outcome = match.throwDart("S20");
        EXPECT_TRUE(outcome.isWin);
        EXPECT_EQ(match.state.status, MatchStatus::finished);
        // The completion adds one to whatever was stored: -5 becomes -4, 0 becomes 1 and 7 becomes
        // 8. The match ends in each case, so the result doesn't hang on reaching a leg count.
        EXPECT_EQ(match.player(0).legsWon, stored + 1);
        EXPECT_EQ(match.player(0).score, 20);
    }
}

TEST(AroundTheClock, AStoredTargetOutsideTheSequenceIsNeverHit)
{
    // These darts come close to matching the bad target. 25 isn't in the sequence while the bull
    // is off, a miss carries sector 0 and so equals a stored 0, and 21 and -3 are paired with the
    // nearest real numbers.
    const struct {
        bool bull;
        std::int64_t target;
        const char* dart;
    } cases[] = {{false, 25, "25"}, {false, 25, "Bull"}, {true, 0, "Miss"}, {true, 21, "S20"}, {true, -3, "S3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " " + c.dart);
        Match match(aroundTheClock(AroundTheClockHitRule::any, c.bull));
        putOnTarget(match, c.target, 5);
        const auto outcome = match.throwDart(c.dart);
        EXPECT_FALSE(outcome.visitEnded);
        EXPECT_EQ(match.player(0).aroundTheClockTarget, c.target);
        EXPECT_EQ(match.player(0).score, 5);
        EXPECT_FALSE(match.player(0).aroundTheClockCompleted);
    }
}

TEST(AroundTheClock, AWholeMatchDartByDart)
{
    Match match(aroundTheClock(AroundTheClockHitRule::any, true), 2);
    int darts = 0;
    // The cap turns a match that never finishes into a failed check instead of an endless loop.
    // The expected match takes 39 darts, well below it.
    while (match.state.status == MatchStatus::inProgress && darts < 200) {
        // Ann hits her target every time, Ben always misses.
        if (match.isUp(0)) {
            const auto target = match.player(0).aroundTheClockTarget;
            // append, not "S" + text: g++ 12 warns falsely (-Wrestrict) on that at -O2 and above
            match.throwDart(target == 25 ? "25" : std::string("S").append(std::to_string(target)));
        } else {
            match.throwDart("Miss");
        }
        ++darts;
    }
    EXPECT_EQ(match.state.winnerId, playerId(0));
    EXPECT_EQ(match.player(0).score, 21);
    EXPECT_EQ(match.player(0).recordedDartsCount, 21);
    // Hits in this mode count as targets and add nothing to the tally of points from darts.
    EXPECT_EQ(match.player(0).recordedPointsFromDarts, 0);
    // Ann needs 21 darts, which is seven visits. Ben throws in the six gaps between them, 6 x 3 =
    // 18, and gets no visit after her last dart.
    EXPECT_EQ(match.player(1).recordedDartsCount, 18);
}

} // namespace
} // namespace oxbeam::enginetest
