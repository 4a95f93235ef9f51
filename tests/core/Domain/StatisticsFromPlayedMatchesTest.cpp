// Statistics over a few short matches played through the rules engine, every figure worked
// out by hand from the darts below.

#include "Domain/StatisticsCalculator.h"
#include "Engine/GameRulesEngine.h"

#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace oxbeam {
namespace {

using test::testId;

const Uuid A = testId(1);
const Uuid B = testId(2);
const Date start{std::chrono::seconds{1'700'000'000}};

GameRules x01Rules(X01OutRule out)
{
    return GameRules(GameMode::x01, 101, X01InRule::straightIn, out, false, 1, 1, CricketVariant::standard, 3,
                     KillerActivationRule::double_, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 10, CountUpTieBreakRule::sharedWin, 7, false);
}

PlayerProfile profile(const Uuid& id)
{
    return PlayerProfile{.id = id,
                         .displayName = id == A ? "Ann" : "Ben",
                         .colorHex = "#35C681",
                         .avatarInitials = std::nullopt,
                         .isBot = false,
                         .botDifficulty = BotDifficulty::club,
                         .createdAt = start};
}

// Plays one match through the engine; darts and quick scores go to whoever is up.
class Play {
public:
    Play(std::uint8_t matchNumber, const GameRules& rules, std::chrono::seconds startOffset)
        : ids_(1000u * matchNumber), clock_(start + startOffset)
    {
        snapshot_ = GameRulesEngine::createInitialSnapshot(testId(100 + matchNumber), rules, {profile(A), profile(B)},
                                                           {}, std::nullopt, std::nullopt, clock_, ids_, random_);
    }

    Play& dart(std::int64_t sector, DartMultiplier multiplier)
    {
        snapshot_ = GameRulesEngine::applyDart(DartHit{ids_.next(), sector, multiplier}, snapshot_, tick(), ids_)
                        .snapshot;
        return *this;
    }
    Play& t(std::int64_t sector) { return dart(sector, DartMultiplier::triple); }
    Play& d(std::int64_t sector) { return dart(sector, DartMultiplier::double_); }
    Play& s(std::int64_t sector) { return dart(sector, DartMultiplier::single); }
    Play& miss() { return dart(0, DartMultiplier::miss); }
    Play& quick(std::int64_t total, std::optional<std::int64_t> darts)
    {
        snapshot_ =
            GameRulesEngine::applyQuickScore(total, darts, snapshot_.currentPlayerId, snapshot_, tick(), ids_).snapshot;
        return *this;
    }
    Play& finish(const Uuid& winner, const std::vector<Uuid>& coWinners)
    {
        snapshot_ = GameRulesEngine::finishMatch(snapshot_, winner, coWinners, tick(), ids_);
        return *this;
    }
    const MatchStateSnapshot& snapshot() const { return snapshot_; }

private:
    Date tick() { return clock_ += std::chrono::seconds{5}; }

    SequentialUuidGenerator ids_;
    SeededRandomSource random_{7};
    Date clock_;
    MatchStateSnapshot snapshot_ = test::testSnapshot({A, B});
};

// 1: 101 double out. Ann 60, 1, 20 (81, the last dart at 40 is an attempt); Ben 5, 5, miss;
//    Ann 10 at 20 and D5 at 10 (two attempts), a checkout of 20. Ann wins.
// 2: 101 double out. Ann T20, T20 busts at 41; Ben 20, 20, 20; Ann quick 60 in three darts;
//    Ben 1 at 41, D20 at 40 (one attempt), a checkout of 41. Ben wins.
// 3: cricket. Ann T20, 19, miss; then the match is ended as a shared win.
// 4: 101 double out, still running, Ann has thrown T20, 1: never counted.
// 5: 101 straight out, all quick scores without darts. Ann 60; Ben 26; Ann 41 out. Ann wins.
std::vector<MatchStateSnapshot> playedMatches()
{
    using std::chrono::seconds;
    auto m1 = Play(1, x01Rules(X01OutRule::doubleOut), seconds{0});
    m1.t(20).s(1).s(20).s(5).s(5).miss().s(10).d(5);
    auto m2 = Play(2, x01Rules(X01OutRule::doubleOut), seconds{100});
    m2.t(20).t(20).s(20).s(20).s(20).quick(60, 3).s(1).d(20);
    auto m3 = Play(3, test::testRules(GameMode::cricket), seconds{200});
    m3.t(20).s(19).miss().finish(A, {A, B});
    auto m4 = Play(4, x01Rules(X01OutRule::doubleOut), seconds{50});
    m4.t(20).s(1);
    auto m5 = Play(5, x01Rules(X01OutRule::straightOut), seconds{300});
    m5.quick(60, std::nullopt).quick(26, std::nullopt).quick(41, std::nullopt);
    // Out of date order on purpose.
    return {m5.snapshot(), m3.snapshot(), m4.snapshot(), m1.snapshot(), m2.snapshot()};
}

TEST(StatisticsFromPlayedMatches, FixtureFinishedAsIntended)
{
    const auto matches = playedMatches();
    const std::vector<std::optional<Uuid>> winners = {A, A, std::nullopt, A, B};
    for (std::size_t i = 0; i < matches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(matches[i].winnerId, winners[i]);
        EXPECT_EQ(matches[i].status == MatchStatus::finished, i != 2);
    }
}

TEST(StatisticsFromPlayedMatches, EveryFigureOfTheFirstPlayer)
{
    const auto matches = playedMatches();
    const auto stats = StatisticsCalculator::computeStatistics(A, matches);

    EXPECT_EQ(stats.playerId, A);
    EXPECT_EQ(stats.matchesPlayed, 4);
    EXPECT_EQ(stats.matchesWon, 3);
    EXPECT_EQ(stats.matchesLost, 1);
    EXPECT_DOUBLE_EQ(*stats.winPercentage, 75.0);
    // Darts: 5 + 5 (2 thrown, 3 given with the quick score) + 3; none in match 5.
    EXPECT_EQ(stats.totalRecordedDarts, 13);
    // Points: 101 + 60 (the busted visit is taken off) + 0 + 0.
    EXPECT_EQ(stats.totalPointsFromRecordedDarts, 161);
    EXPECT_DOUBLE_EQ(*stats.threeDartAverage, 161.0 / 13.0 * 3.0);
    // Visits: 81 + 20, bust + 60, 0 (cricket), 60 + 41.
    EXPECT_EQ(stats.totalPointsAllVisits, 262);
    EXPECT_EQ(stats.bestVisit, 81);
    EXPECT_EQ(stats.count180s, 0);
    EXPECT_EQ(stats.bustsCount, 1);
    // Finishes: one thrown after 3 attempts, one quick score counted as its own attempt.
    EXPECT_DOUBLE_EQ(*stats.checkoutPercentage, 2.0 / 4.0 * 100.0);
    EXPECT_EQ(stats.highestCheckout, 41);
    // First nine: match 1 five darts for 101, match 2 two busted darts and three quick-score darts for 60.
    EXPECT_DOUBLE_EQ(*stats.firstNineAverage, 161.0 / 10.0 * 3.0);
    // Darts on the board: 5 + 2 + 3, one of them a miss.
    EXPECT_DOUBLE_EQ(*stats.missPercentage, 10.0);
    EXPECT_EQ(stats.sectorHitCounts, (std::map<std::int64_t, std::int64_t>{{1, 1}, {5, 1}, {10, 1}, {19, 1}, {20, 5}}));

    ASSERT_EQ(stats.performanceHistory.size(), 4u);
    const auto& h = stats.performanceHistory;
    EXPECT_EQ(h[0], (MatchPerformancePoint{testId(101), start, GameMode::x01, 101.0 / 5.0 * 3.0, true}));
    EXPECT_EQ(h[1], (MatchPerformancePoint{testId(102), start + std::chrono::seconds{100}, GameMode::x01, 36.0, false}));
    EXPECT_EQ(h[2], (MatchPerformancePoint{testId(103), start + std::chrono::seconds{200}, GameMode::cricket, 0.0, true}));
    EXPECT_EQ(h[3], (MatchPerformancePoint{testId(105), start + std::chrono::seconds{300}, GameMode::x01, std::nullopt,
                                           true}));
}

TEST(StatisticsFromPlayedMatches, TheSecondPlayer)
{
    const auto stats = StatisticsCalculator::computeStatistics(B, playedMatches());

    EXPECT_EQ(stats.matchesPlayed, 4);
    // Won match 2 and shared match 3.
    EXPECT_EQ(stats.matchesWon, 2);
    EXPECT_DOUBLE_EQ(*stats.winPercentage, 50.0);
    // 5, 5, miss for 10; 20, 20, 20, 1, D20 for 101.
    EXPECT_EQ(stats.totalRecordedDarts, 8);
    EXPECT_EQ(stats.totalPointsFromRecordedDarts, 111);
    EXPECT_DOUBLE_EQ(*stats.threeDartAverage, 111.0 / 8.0 * 3.0);
    EXPECT_EQ(stats.totalPointsAllVisits, 10 + 60 + 41 + 26);
    EXPECT_EQ(stats.bestVisit, 60);
    EXPECT_EQ(stats.bustsCount, 0);
    EXPECT_DOUBLE_EQ(*stats.checkoutPercentage, 100.0);
    EXPECT_EQ(stats.highestCheckout, 41);
    EXPECT_DOUBLE_EQ(*stats.firstNineAverage, 111.0 / 8.0 * 3.0);
    EXPECT_DOUBLE_EQ(*stats.missPercentage, 100.0 / 8.0);
    EXPECT_EQ(stats.sectorHitCounts, (std::map<std::int64_t, std::int64_t>{{1, 1}, {5, 2}, {20, 4}}));
    ASSERT_EQ(stats.performanceHistory.size(), 4u);
    EXPECT_FALSE(stats.performanceHistory[2].threeDartAverage);
    EXPECT_TRUE(stats.performanceHistory[2].won);
}

} // namespace
} // namespace oxbeam
