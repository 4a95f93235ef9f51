// Cricket in its three variants: marks, closing, points after closing and the win test.

#include "EngineTestSupport.h"

#include <limits>

namespace oxbeam::enginetest {
namespace {

GameRules cricket(CricketVariant variant)
{
    auto rules = rulesFor(GameMode::cricket);
    rules.cricketVariant = variant;
    return rules;
}

// Writes the same count to all seven numbers, adding entries that are absent and replacing those
// that exist. Scores stay as they are, so a test that wants one number open resets it after this
// call.
void setMarks(MatchParticipantState& participant, std::int64_t marks)
{
    for (auto sector : GameRulesEngine::cricketSectors) participant.cricketMarks[sector] = marks;
}

// Three marks from zero close the number exactly. Nothing lies beyond the third mark, so there are
// no points even though Ben still has 20 open.
TEST(Cricket, ATripleClosesANumberWithoutPoints)
{
    Match match(cricket(CricketVariant::standard));
    const auto outcome = match.throwDart("T20");
    EXPECT_EQ(outcome.eventSummary, "Ann: T20");
    EXPECT_EQ(match.lastEvent().kind, GameEventKind::dartRecorded);
    EXPECT_EQ(match.player(0).cricketMarks.at(20), 3);
    EXPECT_EQ(match.player(0).score, 0);
    EXPECT_EQ(match.player(0).recordedDartsCount, 1);
}

TEST(Cricket, MarksPerRing)
{
    struct Case {
        const char* dart;
        std::int64_t sector;
        std::int64_t marks;
    };
    // The ring gives the number of marks. The bull has no triple: its outer ring gives one mark
    // and its centre two, both on sector 25.
    const Case cases[] = {{"S19", 19, 1}, {"D18", 18, 2}, {"T17", 17, 3}, {"25", 25, 1}, {"Bull", 25, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dart);
        Match match(cricket(CricketVariant::standard));
        match.throwDart(c.dart);
        EXPECT_EQ(match.player(0).cricketMarks.at(c.sector), c.marks);
    }
}

TEST(Cricket, MissesAndLowNumbersOnlyCountAsDarts)
{
    Match match(cricket(CricketVariant::standard));
    const auto before = match.player(0).cricketMarks;
    // Two darts leave the visit open, which shows that the dart count goes up with each dart and
    // not at the end of the visit.
    match.throwDarts({"Miss", "S14"});
    EXPECT_EQ(match.player(0).cricketMarks, before);
    EXPECT_EQ(match.player(0).recordedDartsCount, 2);
    EXPECT_EQ(match.player(0).score, 0);
}

// Ann has 20 closed; one single 20 while Ben has `benMarks` on 20.
TEST(Cricket, PointsAfterClosingByVariant)
{
    struct Case {
        CricketVariant variant;
        std::int64_t benMarks;
        std::int64_t annPoints;
        std::int64_t benPoints;
    };
    // With one mark Ben is still open on 20, so Ann's single is worth 20: to her in standard, to
    // Ben in cut-throat, to nobody without scoring. With three marks Ben has closed it too and the
    // number is dead in each variant.
    const Case cases[] = {
        {CricketVariant::standard, 1, 20, 0}, {CricketVariant::cutThroat, 1, 0, 20},
        {CricketVariant::noScore, 1, 0, 0},   {CricketVariant::standard, 3, 0, 0},
        {CricketVariant::cutThroat, 3, 0, 0}, {CricketVariant::noScore, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.variant)) + " Ben marks " + std::to_string(c.benMarks));
        Match match(cricket(c.variant));
        match.player(0).cricketMarks[20] = 3;
        match.player(1).cricketMarks[20] = c.benMarks;
        match.throwDart("S20");
        EXPECT_EQ(match.player(0).score, c.annPoints);
        // The recorded points follow what the thrower gains. In cut-throat the 20 points go to
        // Ben, so Ann's record stays at 0.
        EXPECT_EQ(match.player(0).recordedPointsFromDarts, c.annPoints);
        EXPECT_EQ(match.player(1).score, c.benPoints);
    }
}

// Two stored marks and a triple make five. One mark closes the number and the other two score 2 x
// 19 = 38, while the stored count stops at 3.
TEST(Cricket, TheClosingDartScoresItsExtraMarks)
{
    Match match(cricket(CricketVariant::standard));
    match.player(0).cricketMarks[19] = 2;
    match.throwDart("T19");
    EXPECT_EQ(match.player(0).cricketMarks.at(19), 3);
    EXPECT_EQ(match.player(0).score, 38);
}

// The centre is two marks on 25, and both lie beyond the third, so it scores 2 x 25 = 50.
TEST(Cricket, DoubleBullScoresFiftyOnAClosedBull)
{
    Match match(cricket(CricketVariant::standard));
    match.player(0).cricketMarks[25] = 3;
    match.throwDart("Bull");
    EXPECT_EQ(match.player(0).score, 50);
}

// Ann's three extra marks are worth 60. Ben is open and takes all of it, while Cleo has closed 20
// and takes nothing.
TEST(Cricket, CutThroatGivesPointsToEveryOpenOpponent)
{
    Match match(cricket(CricketVariant::cutThroat), 3);
    match.player(0).cricketMarks[20] = 3;
    match.player(2).cricketMarks[20] = 3;
    match.throwDart("T20");
    EXPECT_EQ(match.player(1).score, 60);
    EXPECT_EQ(match.player(2).score, 0);
    EXPECT_EQ(match.player(0).score, 0);
}

TEST(Cricket, ThirdDartEndsTheVisitWithItsPoints)
{
    Match match(cricket(CricketVariant::standard));
    match.player(0).cricketMarks[20] = 3;
    // The points are 20 + 0 + 40. The miss scores nothing but still uses up a dart, so the D20 is
    // the third and ends the visit.
    const auto outcome = match.throwDarts({"S20", "Miss", "D20"});
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_FALSE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ann completed Cricket visit");
    EXPECT_EQ(match.lastTurn().totalPointsScored, 60);
    EXPECT_EQ(match.lastTurn().scoreBefore, 0);
    EXPECT_EQ(match.lastTurn().scoreAfter, 60);
    EXPECT_EQ(match.player(0).lastVisitSummary, "S20 Miss D20");
    EXPECT_TRUE(match.isUp(1));
}

// Ben receives 3 x 60 = 180. The turn record holds the thrower's own gain, which is 0 however much
// the darts gave away.
TEST(Cricket, CutThroatVisitAddsNothingForTheThrower)
{
    Match match(cricket(CricketVariant::cutThroat));
    match.player(0).cricketMarks[20] = 3;
    match.throwDarts({"T20", "T20", "T20"});
    EXPECT_EQ(match.lastTurn().totalPointsScored, 0);
    EXPECT_EQ(match.player(1).score, 180);
}

// Ann has everything but the bull closed, then hits the single bull three times.
TEST(Cricket, WinTestByVariant)
{
    struct Case {
        CricketVariant variant;
        std::int64_t annScore;
        std::int64_t benScore;
        bool wins;
    };
    // With all numbers closed, standard needs a score at least level with the opponent and
    // cut-throat one no higher than the opponent's. At 20 to 20 both win. Without scoring the
    // points are ignored, so 0 against 500 wins.
    const Case cases[] = {
        {CricketVariant::standard, 0, 20, false},  {CricketVariant::standard, 20, 20, true},
        {CricketVariant::standard, 30, 20, true},  {CricketVariant::cutThroat, 30, 20, false},
        {CricketVariant::cutThroat, 20, 20, true}, {CricketVariant::cutThroat, 0, 20, true},
        {CricketVariant::noScore, 0, 500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.variant)) + " " + std::to_string(c.annScore) + " vs " +
                     std::to_string(c.benScore));
        Match match(cricket(c.variant));
        setMarks(match.player(0), 3);
        // Must follow the call above, which closes the bull along with the rest.
        match.player(0).cricketMarks[25] = 0;
        match.player(0).score = c.annScore;
        // The score was changed by hand after the visit had begun, so the value kept from its
        // start has to be changed with it.
        match.state.scoreAtStartOfVisit = c.annScore;
        match.player(1).score = c.benScore;
        setMarks(match.player(1), 3);  // so the bull scores nothing
        // Both players have closed 20, so this dart changes neither marks nor scores. It fills the
        // first place in the visit.
        match.throwDart("T20");
        // Two marks leave the bull one short, so even a sufficient score can't win yet. The single
        // 25 below brings the third mark.
        const auto outcome = match.throwDart("Bull");
        EXPECT_FALSE(outcome.isWin);
        const auto last = match.throwDart("25");
        EXPECT_EQ(last.isWin, c.wins);
        EXPECT_EQ(match.state.status, c.wins ? MatchStatus::finished : MatchStatus::inProgress);
    }
}

// The win is tested after a single dart and ends the visit there. The turn record then holds one
// dart, and the visit still counts as a completed turn.
TEST(Cricket, ClosingTheLastNumberWinsAtOnce)
{
    Match match(cricket(CricketVariant::standard));
    setMarks(match.player(0), 3);
    match.player(0).cricketMarks[15] = 2;
    const auto outcome = match.throwDart("S15");
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ann closed all Cricket sectors and won!");
    EXPECT_TRUE(match.lastTurn().isWinningTurn);
    EXPECT_EQ(match.lastTurn().darts.size(), 1u);
    EXPECT_EQ(match.player(0).turnsCompleted, 1);
    EXPECT_EQ(match.player(0).lastVisitSummary, "S15");
    // The order matters: the visit's own event comes first and the end of the match is the last
    // entry.
    const auto& events = match.state.events;
    EXPECT_EQ(events[events.size() - 2].summary, "Ann closed all Cricket sectors and won!");
    EXPECT_EQ(events.back().summary, "Match finished. Winner: Ann");
    EXPECT_EQ(match.state.winnerId, playerId(0));
}

// The win test runs for each dart, not just for one that closes a number. Ann has closed
// everything but trails 0 to 20, so the miss changes nothing and the S20 ends the match at 20
// each.
TEST(Cricket, ABehindPlayerWinsWhenADartBringsHimLevel)
{
    Match match(cricket(CricketVariant::standard));
    setMarks(match.player(0), 3);
    match.player(1).score = 20;
    EXPECT_FALSE(match.throwDart("Miss").isWin);
    EXPECT_TRUE(match.throwDart("S20").isWin);  // Ben has 20 open: 20 points, level
}

// With no opponent there is no score to compare, so closing is enough. Six triples close 20 down
// to 15 in two visits, then the centre and the outer bull give 2 + 1 marks.
TEST(Cricket, ASinglePlayerWinsByClosingInEveryVariant)
{
    for (auto variant : allCases<CricketVariant>()) {
        SCOPED_TRACE(std::string(rawValue(variant)));
        Match match(cricket(variant), 1);
        match.throwDarts({"T20", "T19", "T18"});
        match.throwDarts({"T17", "T16", "T15"});
        EXPECT_FALSE(match.state.status == MatchStatus::finished);
        match.throwDart("Bull");
        EXPECT_TRUE(match.throwDart("25").isWin);
    }
}

// In both halves D20 takes Ann from two marks to four, one beyond the third. That extra mark
// scores only if an opponent who still counts has 20 open.
TEST(Cricket, WithdrawnOpponentsAreIgnoredButPausedOnesCount)
{
    {
        Match match(cricket(CricketVariant::standard));
        match.player(1).availability = PlayerAvailabilityStatus::withdrawn;
        match.player(1).score = 100;
        setMarks(match.player(0), 3);
        match.player(0).cricketMarks[20] = 2;
        const auto outcome = match.throwDart("D20");
        EXPECT_EQ(match.player(0).score, 0);  // nobody open on 20
        EXPECT_TRUE(outcome.isWin);           // and nobody ahead
    }
    {
        Match match(cricket(CricketVariant::standard));
        match.player(1).availability = PlayerAvailabilityStatus::pausedTemporarily;
        match.player(1).score = 100;
        setMarks(match.player(0), 3);
        match.player(0).cricketMarks[20] = 2;
        // Ben is paused but still open on 20, so Ann gets 20 points. His 100 also counts in the
        // win test, and 20 against 100 is not enough.
        const auto outcome = match.throwDart("D20");
        EXPECT_EQ(match.player(0).score, 20);
        EXPECT_FALSE(outcome.isWin);
    }
}

// A stored snapshot may hold marks outside 0 to 3: they count as the nearest end, so a dart
// scores only its own marks beyond the third.
TEST(Cricket, StoredMarksOutsideTheRangeCountAsTheNearestEnd)
{
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t stored;
        const char* dart;
        std::int64_t marks;
        std::int64_t points;
    };
    // A stored 5 counts as 3, so a single scores 20 rather than being credited with the surplus
    // marks. A stored -2 counts as 0, so a single gives one mark. The two extremes would overflow
    // or stay far below zero if the dart were added before the limit is applied.
    const Case cases[] = {
        {5, "S20", 3, 20}, {high, "T20", 3, 60}, {-2, "S20", 1, 0}, {low, "T20", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " then " + c.dart);
        Match match(cricket(CricketVariant::standard));
        match.player(0).cricketMarks[20] = c.stored;
        match.throwDart(c.dart);
        EXPECT_EQ(match.player(0).cricketMarks.at(20), c.marks);
        EXPECT_EQ(match.player(0).score, c.points);
    }
}

TEST(Cricket, MissingMarkEntriesCountAsOpen)
{
    Match match(cricket(CricketVariant::standard));
    match.player(0).cricketMarks[20] = 3;
    // Ben now has no entry for 20 at all. It has to be read as zero marks, which leaves him open
    // and lets Ann's single score.
    match.player(1).cricketMarks.clear();
    match.throwDart("S20");
    EXPECT_EQ(match.player(0).score, 20);
}

} // namespace
} // namespace oxbeam::enginetest
