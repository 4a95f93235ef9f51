/*
 * Checks two questions about darts scores: whether a total can be made with a given number of
 * darts, and which routes finish a remaining score under an out rule. Some tests compare exact
 * route texts, which fixes the order of the search as well as its content. Others sweep whole
 * score ranges and check what must hold for each route, such as its sum and its last dart. The
 * final sweep ties both functions together: straight-out routes must exist exactly where the total
 * is achievable.
 */
#include "Engine/AchievableScoreValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace oxbeam {
namespace {

using AchievableScoreValidator::isAchievable;
using AchievableScoreValidator::suggestedCheckouts;

std::vector<std::string> displayStrings(const std::vector<CheckoutSuggestion>& routes)
{
    std::vector<std::string> texts;
    for (const auto& route : routes) texts.push_back(route.displayString());
    return texts;
}

// Every total from 0 to the most three darts can make, against the known gaps.
TEST(AchievableScoreValidator, TotalsPerDartCount)
{
    // Zero stands for a miss, 25 and 50 for the bull. Many products coincide, such as 12 as S12,
    // D6 and T4, and the set keeps one of each.
    const std::set<std::int64_t> oneDart = [] {
        std::set<std::int64_t> values{0, 25, 50};
        for (std::int64_t n = 1; n <= 20; ++n) values.insert({n, 2 * n, 3 * n});
        return values;
    }();
    // A third dart adds at most 60, and each three-dart gap is a two-dart gap plus 60: 103 becomes
    // 163 and 119 becomes 179.
    const std::set<std::int64_t> twoDartGaps{103, 106, 109, 112, 113, 115, 116, 118, 119};
    const std::set<std::int64_t> threeDartGaps{163, 166, 169, 172, 173, 175, 176, 178, 179};
    // Checks the hand-built reference set before the sweep relies on it.
    ASSERT_EQ(oneDart.size(), 44u);

    // Runs past both ends, so negative totals and those above 180 are covered.
    for (std::int64_t total = -2; total <= 185; ++total) {
        SCOPED_TRACE(total);
        EXPECT_EQ(isAchievable(total, 1), oneDart.contains(total));
        EXPECT_EQ(isAchievable(total, 2), total >= 0 && total <= 120 && !twoDartGaps.contains(total));
        EXPECT_EQ(isAchievable(total, 3), total >= 0 && total <= 180 && !threeDartGaps.contains(total));
        // Dart counts outside 1 to 3 give false for each total, even for 0.
        EXPECT_FALSE(isAchievable(total, 0));
        EXPECT_FALSE(isAchievable(total, 4));
        EXPECT_FALSE(isAchievable(total, -1));
    }
}

TEST(AchievableScoreValidator, NamedTotals)
{
    struct Case {
        std::int64_t total;
        std::int64_t darts;
        bool achievable;
    };
    // Picks values next to a limit: 120 is the most for two darts, so 121 fails. 60 needs just one
    // dart but is still refused with 0 or 4.
    const Case cases[] = {
        {180, 3, true}, {179, 3, false}, {121, 2, false}, {120, 2, true}, {0, 1, true}, {0, 3, true},
        {-1, 1, false}, {60, 0, false}, {60, 4, false}, {41, 1, false}, {41, 2, true}, {57, 1, true},
        {59, 1, false}, {61, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAchievable(c.total, c.darts), c.achievable) << c.total << " with " << c.darts;
    }
}

TEST(AchievableScoreValidator, RouteTexts)
{
    struct Case {
        std::int64_t remaining;
        std::int64_t darts;
        X01OutRule rule;
        std::int64_t limit;
        std::vector<std::string> expected;
    };
    const auto d = X01OutRule::doubleOut;
    const auto s = X01OutRule::straightOut;
    const auto m = X01OutRule::masterOut;
    // The rows for 40 show the order: the one-dart finish D20 comes first, then routes by the
    // highest first dart. T13 leaves 1, which straight out can finish with S1 but double out
    // cannot, so double out goes on to D19 and D1.
    const Case cases[] = {
        {170, 3, d, 2, {"T20 \u2192 T20 \u2192 Bull (50)"}},
        {169, 3, d, 2, {}},
        {40, 3, d, 2, {"D20", "D19 \u2192 D1"}},
        {40, 3, s, 2, {"D20", "T13 \u2192 S1"}},
        {2, 3, s, 2, {"D1", "S2"}},
        {3, 3, d, 2, {"S1 \u2192 D1"}},
        {100, 3, d, 2, {"T20 \u2192 D20", "Bull (50) \u2192 Bull (50)"}},
        {121, 3, d, 2, {"T20 \u2192 T19 \u2192 D2", "T20 \u2192 T17 \u2192 D5"}},
        {161, 3, m, 2, {"T20 \u2192 T17 \u2192 Bull (50)", "T20 \u2192 Bull (50) \u2192 T17"}},
        {61, 2, d, 2, {"T19 \u2192 D2", "T17 \u2192 D5"}},
        {61, 1, d, 2, {}},
        {50, 1, d, 2, {"Bull (50)"}},
        {25, 1, s, 2, {"25"}},
        {60, 1, m, 2, {"T20"}},
        {60, 1, d, 2, {}},
        {121, 2, d, 2, {}},
        {0, 3, s, 2, {}},
        {-5, 3, s, 2, {}},
        {40, 0, d, 2, {}},
        {40, 4, d, 2, {}},
        {181, 3, s, 2, {}},
        // The limit is tested after an offer, so nothing below 1 returns an empty list.
        {40, 3, d, 0, {"D20"}},
        {40, 3, d, -3, {"D20"}},
        {40, 3, d, 1, {"D20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + " with " + std::to_string(c.darts) + " darts, " +
                     std::string(rawValue(c.rule)));
        EXPECT_EQ(displayStrings(suggestedCheckouts(c.remaining, c.darts, c.rule, c.limit)), c.expected);
    }
}

TEST(AchievableScoreValidator, RouteIdJoinsLabelsWithHyphens)
{
    const auto routes = suggestedCheckouts(170, 3, X01OutRule::doubleOut, 2);
    ASSERT_EQ(routes.size(), 1u);
    // The id uses hyphens where the display text has arrows, but the dart labels are the same.
    EXPECT_EQ(routes[0].id, "T20-T20-Bull (50)");
    ASSERT_EQ(routes[0].darts.size(), 3u);
    EXPECT_EQ(routes[0].darts[0].sector, 20);
    EXPECT_EQ(routes[0].darts[0].multiplier, DartMultiplier::triple);
    // The 50 of the bull is stored as a double of sector 25, which is why it may end a double-out
    // route.
    EXPECT_EQ(routes[0].darts[2].sector, 25);
    EXPECT_EQ(routes[0].darts[2].multiplier, DartMultiplier::double_);
    // Route darts are the shared table's entries, so the same dart keeps its id.
    EXPECT_EQ(routes[0].darts[0].id, routes[0].darts[1].id);
    EXPECT_EQ(suggestedCheckouts(170, 3, X01OutRule::doubleOut, 1)[0], routes[0]);
}

// The order of the finishing and scoring darts shows in long lists of routes.
TEST(AchievableScoreValidator, RoutesFollowTheDartOrder)
{
    // 36 is T12, D18 and nothing else; 6 is T2, D3, S6.
    EXPECT_EQ(displayStrings(suggestedCheckouts(36, 1, X01OutRule::straightOut, 5)),
              (std::vector<std::string>{"T12", "D18"}));
    EXPECT_EQ(displayStrings(suggestedCheckouts(6, 1, X01OutRule::straightOut, 5)),
              (std::vector<std::string>{"T2", "D3", "S6"}));
    // The single bull stands between D13 and T8 among the scoring darts.
    std::vector<std::string> firsts;
    // The high limit lets the list run on to the low first darts at its end.
    for (const auto& route : suggestedCheckouts(50, 2, X01OutRule::straightOut, 500)) {
        const auto label = route.darts.front().displayLabel();
        // Skips the one-dart finish and merges neighbours with the same first dart, such as T16
        // followed by D1 and T16 followed by S2.
        if (route.darts.size() == 2 && (firsts.empty() || firsts.back() != label)) firsts.push_back(label);
    }
    // The order goes by falling value: T16 is 48, the highest score below 50. For equal values the
    // triple comes before the double, as T12 and D18 show with 36.
    const std::vector<std::string> expectedStart{"T16", "T15", "T14", "D20", "T13", "D19", "T12", "D18", "D17"};
    // Needed before the first nine entries are copied out.
    ASSERT_GE(firsts.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(firsts.begin(), firsts.begin() + 9), expectedStart);
    const auto bull = std::find(firsts.begin(), firsts.end(), "25");
    ASSERT_NE(bull, firsts.end());
    ASSERT_NE(bull, firsts.begin());
    EXPECT_EQ(*(bull - 1), "D13");
    EXPECT_EQ(*(bull + 1), "T8");
    EXPECT_EQ(firsts.back(), "S2"); // 49 is no one-dart score, so S1 starts no route
}

TEST(AchievableScoreValidator, DoubleOutHasNoThreeDartFinishForTheKnownScores)
{
    const std::set<std::int64_t> none{159, 162, 163, 165, 166, 168, 169};
    for (std::int64_t score = 1; score <= 170; ++score) {
        SCOPED_TRACE(score);
        const auto routes = suggestedCheckouts(score, 3, X01OutRule::doubleOut, 1);
        // A score of 1 has no finish because the smallest double is worth 2.
        EXPECT_EQ(routes.empty(), score == 1 || none.contains(score));
        for (const auto& route : routes) {
            std::int64_t sum = 0;
            for (const auto& dart : route.darts) {
                // A finish that needs fewer darts gives a shorter route; it is not filled up with
                // misses.
                EXPECT_NE(dart.multiplier, DartMultiplier::miss);
                sum += dart.points();
            }
            EXPECT_EQ(sum, score);
            EXPECT_TRUE(route.darts.back().isDouble());
        }
    }
    EXPECT_TRUE(suggestedCheckouts(171, 3, X01OutRule::doubleOut, 1).empty());
}

TEST(AchievableScoreValidator, EveryRouteFinishesUnderItsRule)
{
    for (auto rule : allCases<X01OutRule>()) {
        for (std::int64_t score = 1; score <= 180; ++score) {
            // A score without a finish gives an empty list and simply skips the loop, so this test
            // speaks only about the routes that exist.
            for (const auto& route : suggestedCheckouts(score, 3, rule, 4)) {
                std::int64_t sum = 0;
                for (const auto& dart : route.darts) sum += dart.points();
                EXPECT_EQ(sum, score) << route.id;
                const auto& last = route.darts.back();
                // Straight out puts no condition on the last dart, so for that rule only the sum
                // is checked.
                if (rule == X01OutRule::doubleOut) {
                    EXPECT_TRUE(last.isDouble()) << route.id;
                }
                if (rule == X01OutRule::masterOut) {
                    EXPECT_TRUE(last.isDouble() || last.isTriple()) << route.id;
                }
            }
        }
    }
    // Straight out finishes every total three darts can make.
    for (std::int64_t score = 1; score <= 180; ++score) {
        // Holds in both directions. The range starts at 1 because 0 is achievable with misses but
        // has no checkout.
        EXPECT_EQ(suggestedCheckouts(score, 3, X01OutRule::straightOut, 1).empty(), !isAchievable(score, 3))
            << score;
    }
}

} // namespace
} // namespace oxbeam
