// The statistics rules case by case, on matches written by hand as stored records.

#include "Domain/StatisticsCalculator.h"

#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace oxbeam {
namespace {

using test::testDart;
using test::testId;
using test::testQuickVisit;
using test::testVisit;

// The player whose figures are computed; B is the opponent, whose visits must not leak into them.
const Uuid A = testId(1);
const Uuid B = testId(2);
// A fixed instant keeps the expected history dates repeatable; matches are placed at offsets in
// seconds from it.
const Date start{std::chrono::seconds{1'700'000'000}};

// By default a finished match that A has lost. The id is testId(100 + number), so each match in a
// test needs its own number, and tests recognise match 2 as testId(102). A test that wants A to
// win has to replace both the winner and the co-winner list.
MatchStateSnapshot match(std::uint8_t number, std::int64_t startOffset = 0, GameMode mode = GameMode::x01,
                         MatchStatus status = MatchStatus::finished)
{
    auto m = test::testSnapshot({A, B}, test::testRules(mode));
    m.id = testId(100 + number);
    m.startedAt = start + std::chrono::seconds{startOffset};
    m.status = status;
    // For another status the winner and the finish time stay as testSnapshot left them.
    if (status == MatchStatus::finished) {
        m.winnerId = B;
        m.coWinnerIds = {B};
        m.finishedAt = m.startedAt;
    }
    return m;
}

// A visit of `count` single 20s worth `points` (the points are what the statistics read).
TurnRecord thrown(std::int64_t count, std::int64_t points, const Uuid& player = A)
{
    std::vector<DartHit> darts;
    // Darts and points are independent: thrown(3, 140) holds three single 20s, worth 60, but
    // stores 140. Dart counts and sector hits come from the darts, point sums from the stored
    // value.
    for (std::int64_t i = 0; i < count; ++i) darts.push_back(testDart(20, DartMultiplier::single));
    return testVisit(player, std::move(darts), points);
}

// A bust can be given stored points on purpose, to show that they are ignored while its darts
// still count.
TurnRecord busted(std::int64_t count, std::int64_t storedPoints = 0)
{
    auto v = thrown(count, storedPoints);
    v.isBust = true;
    return v;
}

// Without dartsUsed the number of darts is unknown, which keeps the visit out of the figures per
// dart. The winning flag marks a finish made by quick score, which the checkout percentage treats
// specially.
TurnRecord quick(std::int64_t total, std::optional<std::int64_t> dartsUsed, bool winning = false)
{
    auto v = testQuickVisit(A, total, dartsUsed);
    v.isWinningTurn = winning;
    return v;
}

// No darts and no input method, but the points can be set to show that a skipped visit adds
// nothing.
TurnRecord skipped(std::int64_t storedPoints = 0)
{
    auto v = testVisit(A, {}, storedPoints);
    v.inputMethod = std::nullopt;
    v.isSkipped = true;
    return v;
}

MatchParticipantState& playerA(MatchStateSnapshot& m)
{
    // The reference points into m, so writing through it changes the match. A must still be a
    // participant, so a test that removes A cannot use this afterwards.
    return m.participants.at(A);
}

// A match in which player A has thrown and scored everything there is to count.
MatchStateSnapshot busyMatch(MatchStatus status)
{
    auto m = match(1, 0, GameMode::x01, status);
    auto& p = playerA(m);
    p.recordedDartsCount = 6;
    p.recordedPointsFromDarts = 200;
    p.bestVisitScore = 140;
    p.recorded180s = 1;
    p.bustsCount = 2;
    p.checkoutAttempts = 3;
    p.successfulCheckouts = 1;
    p.highestCheckout = 60;
    m.turns = {thrown(3, 140), thrown(3, 60)};
    // The winner is set whatever the status, so an unfinished match would wrongly add a win, as
    // well as darts and points, if it were counted.
    m.winnerId = A;
    m.coWinnerIds = {A};
    return m;
}

TEST(StatisticsCalculator, WithoutCountedMatchesEveryFigureIsZeroOrAbsent)
{
    // A finished match that A did not play in: A is taken out of both the participants and the
    // playing order.
    auto withoutA = match(2);
    withoutA.participants.erase(A);
    withoutA.orderedPlayerIds = {B};
    const std::vector<std::pair<std::string, std::vector<MatchStateSnapshot>>> cases = {
        {"no matches", {}},
        {"in progress", {busyMatch(MatchStatus::inProgress)}},
        {"paused", {busyMatch(MatchStatus::paused)}},
        {"finished without the player", {withoutA}},
    };
    for (const auto& [name, matches] : cases) {
        SCOPED_TRACE(name);
        // Compares the whole result, so a single figure that is 0 where it should be absent also
        // fails.
        EXPECT_EQ(StatisticsCalculator::computeStatistics(A, matches), test::emptyStatistics(A));
    }
    // The same busy match once finished counts.
    EXPECT_EQ(StatisticsCalculator::computeStatistics(A, {busyMatch(MatchStatus::finished)}).matchesPlayed, 1);
}

// A match is won if A is the winner or is among the co-winners; either one is enough. A finished
// match with no winner counts as lost, which gives 3 wins out of 5 and 60 percent.
TEST(StatisticsCalculator, WinsCountOutrightAndSharedWins)
{
    auto outright = match(1);
    outright.winnerId = A;
    outright.coWinnerIds = {A};
    auto shared = match(2, 10);
    // B is the main winner here, so only the co-winner list gives A the win.
    shared.winnerId = B;
    shared.coWinnerIds = {B, A};
    auto winnerOnly = match(3, 20);
    winnerOnly.winnerId = A;
    winnerOnly.coWinnerIds = {};
    auto lost = match(4, 30);
    auto noWinner = match(5, 40);
    noWinner.winnerId = std::nullopt;
    noWinner.coWinnerIds = {};

    const auto stats = StatisticsCalculator::computeStatistics(A, {outright, shared, winnerOnly, lost, noWinner});
    EXPECT_EQ(stats.matchesPlayed, 5);
    EXPECT_EQ(stats.matchesWon, 3);
    EXPECT_EQ(stats.matchesLost, 2);
    EXPECT_DOUBLE_EQ(*stats.winPercentage, 60.0);
    // The start offsets rise in the order in which the matches are given, so the history lists
    // them in that order too.
    std::vector<bool> won;
    for (const auto& point : stats.performanceHistory) won.push_back(point.won);
    EXPECT_EQ(won, (std::vector<bool>{true, true, true, false, false}));
}

TEST(StatisticsCalculator, QuickScoresWithoutDartsCountOnlyAsVisitPoints)
{
    auto m = match(1);
    // Only the two quick scores add points, 100 + 60 = 160. B's 45 belongs to the other player and
    // the skipped visit adds nothing.
    m.turns = {quick(100, std::nullopt), quick(60, std::nullopt), skipped(), testVisit(B, {}, 45)};
    auto bust = quick(0, std::nullopt);
    bust.isBust = true;
    m.turns.push_back(bust);
    // The best visit is expected from this stored counter, so it is written by hand next to the
    // visits.
    playerA(m).bestVisitScore = 100;

    const auto stats = StatisticsCalculator::computeStatistics(A, {m});
    EXPECT_EQ(stats.totalPointsAllVisits, 160);
    // EXPECT_FALSE on an optional checks that it is absent. A stored 0 would fail, because no
    // recorded darts means no data rather than an average of 0.
    EXPECT_FALSE(stats.totalRecordedDarts);
    EXPECT_FALSE(stats.totalPointsFromRecordedDarts);
    EXPECT_FALSE(stats.threeDartAverage);
    EXPECT_FALSE(stats.missPercentage);
    EXPECT_FALSE(stats.firstNineAverage);
    EXPECT_TRUE(stats.sectorHitCounts.empty());
    EXPECT_EQ(stats.bestVisit, 100);
    // ASSERT stops the test here if the history is empty, so the index below stays in range.
    ASSERT_EQ(stats.performanceHistory.size(), 1u);
    EXPECT_FALSE(stats.performanceHistory[0].threeDartAverage);
}

TEST(StatisticsCalculator, BustedAndSkippedVisitsAddNoPointsWhateverTheyStore)
{
    auto m = match(1);
    // Only 60 and 20 count, giving 80; the 40 stored in the bust and the 30 in the skipped visit
    // are left out.
    m.turns = {thrown(3, 60), busted(2, 40), skipped(30), thrown(1, 20)};
    EXPECT_EQ(StatisticsCalculator::computeStatistics(A, {m}).totalPointsAllVisits, 80);
}

struct FirstNineCase {
    std::string name;
    GameMode mode;
    std::vector<TurnRecord> visits;
    std::optional<double> average;
};

// The player's visits are taken in order until at least nine darts are reached, and the average is
// points / darts * 3. Whole visits are taken because the stored points cannot be split between
// darts.
TEST(StatisticsCalculator, FirstNineDartsOfEachX01Match)
{
    // In the second row the first three visits make 2 + 3 + 3 = 8 darts, so the fourth is still
    // taken: 11 darts and 220 points, with the last 100 left out. The quick-score row works the
    // same way, with 3 + 3 + 2 = 8 darts before the visit that takes it to 11. A quick score with
    // 0 darts is treated like one with an unknown count.
    const FirstNineCase cases[] = {
        {"three full visits make nine", GameMode::x01, {thrown(3, 60), thrown(3, 45), thrown(3, 30), thrown(3, 100)},
         135.0 / 9.0 * 3.0},
        {"the visit passing nine counts in full", GameMode::x01,
         {thrown(2, 40), thrown(3, 60), thrown(3, 60), thrown(3, 60), thrown(3, 100)}, 220.0 / 11.0 * 3.0},
        {"a bust adds darts but no points", GameMode::x01,
         {thrown(3, 60), busted(3, 45), thrown(3, 60), thrown(3, 100)}, 120.0 / 9.0 * 3.0},
        {"a skipped visit is passed over", GameMode::x01,
         {skipped(), thrown(3, 60), skipped(), thrown(3, 30), thrown(3, 90), thrown(3, 100)}, 180.0 / 9.0 * 3.0},
        {"quick scores with darts count", GameMode::x01,
         {quick(100, 3), thrown(3, 60), quick(45, 2), thrown(3, 30), thrown(3, 100)}, 235.0 / 11.0 * 3.0},
        {"quick scores without darts add nothing", GameMode::x01,
         {quick(100, std::nullopt), thrown(3, 60), quick(60, 0), thrown(3, 60), thrown(3, 60)}, 180.0 / 9.0 * 3.0},
        {"only the player's own visits", GameMode::x01,
         {thrown(3, 60), thrown(3, 180, B), thrown(3, 60), thrown(3, 180, B), thrown(1, 60), thrown(3, 100)},
         280.0 / 10.0 * 3.0},
        {"only quick scores without darts", GameMode::x01, {quick(100, std::nullopt)}, std::nullopt},
        {"cricket has none", GameMode::cricket, {thrown(3, 60), thrown(3, 60), thrown(3, 60)}, std::nullopt},
        {"count up has none", GameMode::countUp, {thrown(3, 60), thrown(3, 60), thrown(3, 60)}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = match(1, 0, c.mode);
        m.turns = c.visits;
        const auto stats = StatisticsCalculator::computeStatistics(A, {m});
        // Presence is compared first and stops the test on a mismatch, so the optional is not
        // dereferenced while empty.
        ASSERT_EQ(stats.firstNineAverage.has_value(), c.average.has_value());
        if (c.average) {
            EXPECT_DOUBLE_EQ(*stats.firstNineAverage, *c.average);
        }
    }

    // Matches add up: 9 darts for 135 and 11 darts for 220.
    auto first = match(1);
    // The expected sum relies on these two rows staying first in the table.
    first.turns = cases[0].visits;
    auto second = match(2, 10);
    second.turns = cases[1].visits;
    auto cricket = match(3, 20, GameMode::cricket);
    cricket.turns = cases[0].visits;
    // Points and darts are pooled before dividing: 355 / 20 * 3 = 53.25. The mean of the two match
    // averages, 45 and 60, would be 52.5. The cricket match adds nothing.
    EXPECT_DOUBLE_EQ(*StatisticsCalculator::computeStatistics(A, {first, second, cricket}).firstNineAverage,
                     355.0 / 20.0 * 3.0);
}

struct DartCase {
    std::int64_t sector;
    DartMultiplier multiplier;
    // Sector counted, or 0 for a miss.
    std::int64_t countedUnder;
};

TEST(StatisticsCalculator, EveryThrownDartCountsAsAHitOrAMiss)
{
    // A hit needs both a sector on the board and a multiplier other than miss, so sector 7 marked
    // as a miss and a single 21 both count as misses. The multiplier does not weigh the count: a
    // triple 20 is one hit on 20.
    const DartCase cases[] = {
        {20, DartMultiplier::triple, 20}, {20, DartMultiplier::single, 20},  {5, DartMultiplier::double_, 5},
        {25, DartMultiplier::single, 25}, {25, DartMultiplier::double_, 25}, {0, DartMultiplier::miss, 0},
        {0, DartMultiplier::single, 0},   {0, DartMultiplier::triple, 0},    {7, DartMultiplier::miss, 0},
        {21, DartMultiplier::single, 0},  {-3, DartMultiplier::double_, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sector) + " x" + std::to_string(rawValue(c.multiplier)));
        auto m = match(1);
        m.turns = {testVisit(A, {testDart(c.sector, c.multiplier)}, 0)};
        const auto stats = StatisticsCalculator::computeStatistics(A, {m});
        EXPECT_DOUBLE_EQ(*stats.missPercentage, c.countedUnder == 0 ? 100.0 : 0.0);
        // A miss leaves the map empty; there is no entry under sector 0.
        const auto expected = c.countedUnder == 0 ? std::map<std::int64_t, std::int64_t>{}
                                                  : std::map<std::int64_t, std::int64_t>{{c.countedUnder, 1}};
        EXPECT_EQ(stats.sectorHitCounts, expected);
    }

    // Busted and other players' darts: the bust's darts count, the other player's do not.
    auto m = match(1);
    // A throws six darts here: triple 20, a miss, two single 20s in the bust, single 25 and double
    // 25. That makes three hits on 20, two on 25, where single and double share the entry, and one
    // miss in six.
    m.turns = {testVisit(A, {testDart(20, DartMultiplier::triple), testDart(0, DartMultiplier::miss)}, 60),
               testVisit(B, {testDart(19, DartMultiplier::triple)}, 57), busted(2),
               testVisit(A, {testDart(25, DartMultiplier::single), testDart(25, DartMultiplier::double_)}, 75)};
    const auto stats = StatisticsCalculator::computeStatistics(A, {m});
    EXPECT_EQ(stats.sectorHitCounts, (std::map<std::int64_t, std::int64_t>{{20, 3}, {25, 2}}));
    EXPECT_DOUBLE_EQ(*stats.missPercentage, 100.0 / 6.0);
}

// Darts, points, 180s and busts are added up, while the best visit and the highest checkout take
// the maximum.
TEST(StatisticsCalculator, CountersFromTheMatchesAreSummedAsStored)
{
    auto m1 = match(1);
    playerA(m1).recordedDartsCount = 9;
    playerA(m1).recordedPointsFromDarts = 300;
    playerA(m1).bestVisitScore = 140;
    playerA(m1).recorded180s = 0;
    playerA(m1).bustsCount = 1;
    playerA(m1).highestCheckout = std::nullopt;
    auto m2 = match(2, 10);
    // No darts recorded: its points are not added, and its history point has no average.
    playerA(m2).recordedDartsCount = 0;
    playerA(m2).recordedPointsFromDarts = 99;
    playerA(m2).bestVisitScore = 0;
    playerA(m2).recorded180s = 2;
    playerA(m2).bustsCount = 0;
    playerA(m2).highestCheckout = 100;
    auto m3 = match(3, 20);
    playerA(m3).recordedDartsCount = 3;
    playerA(m3).recordedPointsFromDarts = 180;
    playerA(m3).bestVisitScore = 180;
    playerA(m3).recorded180s = 1;
    playerA(m3).bustsCount = 3;
    playerA(m3).highestCheckout = 40;

    const auto stats = StatisticsCalculator::computeStatistics(A, {m1, m2, m3});
    // Darts are 9 + 0 + 3 = 12 and points 300 + 180 = 480, so the average is 480 / 12 * 3 = 120.
    // Adding the 99 of the match without darts would raise it.
    EXPECT_EQ(stats.totalRecordedDarts, 12);
    EXPECT_EQ(stats.totalPointsFromRecordedDarts, 480);
    EXPECT_DOUBLE_EQ(*stats.threeDartAverage, 120.0);
    EXPECT_EQ(stats.bestVisit, 180);
    EXPECT_EQ(stats.count180s, 3);
    EXPECT_EQ(stats.bustsCount, 4);
    EXPECT_EQ(stats.highestCheckout, 100);
    ASSERT_EQ(stats.performanceHistory.size(), 3u);
    EXPECT_DOUBLE_EQ(*stats.performanceHistory[0].threeDartAverage, 100.0);
    EXPECT_FALSE(stats.performanceHistory[1].threeDartAverage);
    EXPECT_DOUBLE_EQ(*stats.performanceHistory[2].threeDartAverage, 180.0);

    // Best visits of 0 or below and no checkouts mean no data.
    playerA(m1).bestVisitScore = 0;
    playerA(m3).bestVisitScore = -5;
    // m1 has had no checkout from the start, so clearing these two leaves none in the three
    // matches.
    playerA(m2).highestCheckout = std::nullopt;
    playerA(m3).highestCheckout = std::nullopt;
    const auto none = StatisticsCalculator::computeStatistics(A, {m1, m2, m3});
    EXPECT_FALSE(none.bestVisit);
    EXPECT_FALSE(none.highestCheckout);
}

// Counters as stored for one match of player A; the values may contradict each other, as in a
// damaged file.
struct CheckoutMatch {
    std::int64_t attempts;
    std::int64_t successes;
    // Legs of that match won by a quick score (part of `successes`).
    int quickScoreFinishes;
};

struct CheckoutCase {
    std::string name;
    // Needs at least one match per case, because the test reads the first one at the end.
    std::vector<CheckoutMatch> matches;
    std::optional<double> percentage;
};

TEST(StatisticsCalculator, CheckoutPercentageNeverPassesOneHundred)
{
    // Each quick-score finish adds one attempt to the stored ones. For {1, 2, 1} that is 1 + 1 = 2
    // attempts for 2 finishes, so 100 percent. Over several matches the counts are summed first: 4
    // + 0 + 1 = 5 attempts and 2 finishes give 40. Stored counts that would give 300 or -50
    // percent are held at 100 and 0.
    const CheckoutCase cases[] = {
        {"no attempts", {{0, 0, 0}}, std::nullopt},
        {"one in three", {{3, 1, 0}}, 100.0 / 3.0},
        {"a quick-score finish counts as its own attempt", {{1, 2, 1}}, 100.0},
        {"a quick-score finish alone", {{0, 1, 1}}, 100.0},
        {"over several matches", {{4, 1, 0}, {0, 1, 1}, {0, 0, 0}}, 40.0},
        {"a file with more finishes than attempts", {{1, 3, 0}}, 100.0},
        {"a file with negative finishes", {{2, -1, 0}}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MatchStateSnapshot> matches;
        for (const auto& counts : c.matches) {
            // The number of matches built so far supplies both the id and the start offset, so the
            // first is match 1 at offset 0 and no two share an id.
            auto m = match(static_cast<std::uint8_t>(matches.size() + 1), static_cast<std::int64_t>(matches.size()));
            playerA(m).checkoutAttempts = counts.attempts;
            playerA(m).successfulCheckouts = counts.successes;
            // Each finish is a winning visit without a dart count, which is how the calculator can
            // tell it from a thrown checkout.
            for (int i = 0; i < counts.quickScoreFinishes; ++i) m.turns.push_back(quick(40, std::nullopt, true));
            matches.push_back(m);
        }
        const auto stats = StatisticsCalculator::computeStatistics(A, matches);
        ASSERT_EQ(stats.checkoutPercentage.has_value(), c.percentage.has_value());
        if (c.percentage) {
            EXPECT_DOUBLE_EQ(*stats.checkoutPercentage, *c.percentage);
        }
        // The stored counters are left as they were.
        EXPECT_EQ(matches.front().participants.at(A).checkoutAttempts, c.matches.front().attempts);
    }
}

// The two ends of the 64-bit range: adding either to itself would overflow, which is undefined
// behaviour for signed integers.
constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t hugeNegative = std::numeric_limits<std::int64_t>::min();

// Pairs a change to the stored match with the checks on the statistics computed over both changed
// matches. The checks hold only what is special to the case; the loop tests the ratios for being
// finite.
struct OddDataCase {
    std::string name;
    // Applied to each of two finished matches of player A.
    std::function<void(MatchStateSnapshot&)> damage;
    std::function<void(const PlayerComputedStatistics&)> check;
};

// A damaged or hand-edited file can hold any 64-bit value; sums stop at the ends of the
// range rather than wrapping, and no figure is ever NaN or infinite.
TEST(StatisticsCalculator, OddStoredDataGivesBoundedFigures)
{
    const OddDataCase cases[] = {
        {"huge recorded darts and points",
         [](MatchStateSnapshot& m) {
             playerA(m).recordedDartsCount = huge;
             playerA(m).recordedPointsFromDarts = huge;
         },
         [](const PlayerComputedStatistics& s) {
             // Adding huge twice stays at huge for darts and for points alike, so the average is
             // huge / huge * 3 = 3.
             EXPECT_EQ(s.totalRecordedDarts, huge);
             EXPECT_EQ(s.totalPointsFromRecordedDarts, huge);
             EXPECT_DOUBLE_EQ(*s.threeDartAverage, 3.0);
         }},
        {"hugely negative recorded points",
         [](MatchStateSnapshot& m) {
             playerA(m).recordedDartsCount = 3;
             playerA(m).recordedPointsFromDarts = hugeNegative;
         },
         [](const PlayerComputedStatistics& s) {
             // Only the sum that overflows is held at its limit; the darts add up normally, 3 + 3
             // = 6.
             EXPECT_EQ(s.totalRecordedDarts, 6);
             EXPECT_EQ(s.totalPointsFromRecordedDarts, hugeNegative);
         }},
        {"huge counters",
         [](MatchStateSnapshot& m) {
             playerA(m).recorded180s = huge;
             playerA(m).bustsCount = huge;
             playerA(m).checkoutAttempts = huge;
             playerA(m).successfulCheckouts = huge;
         },
         [](const PlayerComputedStatistics& s) {
             EXPECT_EQ(s.count180s, huge);
             EXPECT_EQ(s.bustsCount, huge);
             EXPECT_DOUBLE_EQ(*s.checkoutPercentage, 100.0);
         }},
        {"huge attempts and a quick-score finish",
         [](MatchStateSnapshot& m) {
             // The quick-score finish adds one more attempt to a count already at the maximum. If
             // that wrapped, the attempts would turn negative and the percentage would leave the
             // range checked below.
             playerA(m).checkoutAttempts = huge;
             playerA(m).successfulCheckouts = 1;
             m.turns = {quick(40, std::nullopt, true)};
         },
         [](const PlayerComputedStatistics& s) {
             ASSERT_TRUE(s.checkoutPercentage);
             EXPECT_GE(*s.checkoutPercentage, 0.0);
             EXPECT_LT(*s.checkoutPercentage, 1.0);
         }},
        {"huge visit points", [](MatchStateSnapshot& m) { m.turns = {quick(huge, std::nullopt), quick(huge, 3)}; },
         [](const PlayerComputedStatistics& s) {
             // Both quick scores add to the visit points, but only the one with three darts
             // reaches the first-nine average.
             EXPECT_EQ(s.totalPointsAllVisits, huge);
             EXPECT_GT(*s.firstNineAverage, 0.0);
         }},
        {"hugely negative visit points",
         [](MatchStateSnapshot& m) {
             m.turns = {thrown(3, 0)};
             m.turns[0].totalPointsScored = hugeNegative;
         },
         [](const PlayerComputedStatistics& s) {
             EXPECT_EQ(s.totalPointsAllVisits, hugeNegative);
             // Negative points are kept as they are, so the average is below zero rather than
             // raised to 0.
             EXPECT_LT(*s.firstNineAverage, 0.0);
         }},
        {"a huge dart count after the first visit",
         [](MatchStateSnapshot& m) { m.turns = {thrown(3, 60), quick(60, huge)}; },
         [](const PlayerComputedStatistics& s) {
             // The first visit has only three darts, so the huge one is still taken in. The few
             // points are then divided by a dart count held at the maximum, which gives a value
             // just above 0; a wrapped count would make it negative.
             ASSERT_TRUE(s.firstNineAverage);
             EXPECT_GE(*s.firstNineAverage, 0.0);
             EXPECT_LT(*s.firstNineAverage, 1.0);
         }},
        {"no participants but the player, no order, no visits, an unknown winner",
         [](MatchStateSnapshot& m) {
             // A stays a participant, so both matches count as played. The winner is an id that
             // belongs to neither player, so neither match is won.
             m.participants.erase(B);
             m.orderedPlayerIds.clear();
             m.turns.clear();
             m.winnerId = testId(77);
             m.coWinnerIds.clear();
         },
         [](const PlayerComputedStatistics& s) {
             EXPECT_EQ(s.matchesPlayed, 2);
             EXPECT_EQ(s.matchesWon, 0);
             EXPECT_FALSE(s.missPercentage);
             EXPECT_FALSE(s.firstNineAverage);
         }},
        {"visits of the player without a participant entry",
         [](MatchStateSnapshot& m) {
             // Being a participant decides whether a match counts; the visits alone do not bring
             // it in.
             m.participants.erase(A);
             m.turns = {thrown(3, 60)};
         },
         [](const PlayerComputedStatistics& s) { EXPECT_EQ(s, test::emptyStatistics(A)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = match(1);
        auto second = match(2, 10);
        // Both matches get the same damage, since a single extreme value would only reach the
        // limit and not pass it.
        c.damage(first);
        c.damage(second);
        const auto stats = StatisticsCalculator::computeStatistics(A, {first, second});
        c.check(stats);
        // Absent figures are skipped, as no data is a valid result; whatever is present must be a
        // finite number.
        for (const auto& figure : {stats.winPercentage, stats.threeDartAverage, stats.checkoutPercentage,
                                   stats.firstNineAverage, stats.missPercentage}) {
            if (figure) {
                EXPECT_TRUE(std::isfinite(*figure));
            }
        }
        for (const auto& point : stats.performanceHistory) {
            if (point.threeDartAverage) {
                EXPECT_TRUE(std::isfinite(*point.threeDartAverage));
            }
        }
    }
}

// Matches are ordered by start time with a stable sort, so equal starts keep the order of the
// input.
TEST(StatisticsCalculator, HistoryIsOldestFirstAndEqualStartsKeepTheGivenOrder)
{
    const auto first = match(1, 10);
    const auto earliest = match(2, 5);
    const auto tied = match(3, 10);
    // Starts before the others, so it would head the history if unfinished matches were listed.
    const auto inProgress = match(4, 0, GameMode::x01, MatchStatus::inProgress);
    auto cricket = match(5, 20, GameMode::cricket);
    playerA(cricket).recordedDartsCount = 2;
    playerA(cricket).recordedPointsFromDarts = 40;

    const auto stats = StatisticsCalculator::computeStatistics(A, {first, earliest, inProgress, tied, cricket});
    std::vector<Uuid> order;
    for (const auto& point : stats.performanceHistory) order.push_back(point.id);
    // Offset 5 comes first, then the two matches at offset 10 in the order given, then the cricket
    // match at 20.
    EXPECT_EQ(order, (std::vector<Uuid>{testId(102), testId(101), testId(103), testId(105)}));
    // A cricket match gets an average too, 40 / 2 * 3 = 60, though it has no first-nine figure. It
    // is not won, because match() gives the win to B.
    EXPECT_EQ(stats.performanceHistory.back(),
              (MatchPerformancePoint{testId(105), start + std::chrono::seconds{20}, GameMode::cricket, 60.0, false}));
}

} // namespace
} // namespace oxbeam
