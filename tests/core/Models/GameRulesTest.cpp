/*
 * Pins which GameRules constructor arguments are clamped and which are stored as given. The build
 * helper passes a Counts through the constructor, so a table test changes one count and reads back
 * the stored member. Further tests show that the limits hold at construction only and that
 * equality notices single changed fields.
 */
#include "Models/GameRules.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

namespace oxbeam {
namespace {

// The defaults lie inside the accepted ranges, so a test that changes one count sees only the
// effect of that count.
struct Counts {
    std::int64_t startingScore = 501;
    std::int64_t legs = 3;
    std::int64_t sets = 2;
    std::int64_t lives = 3;
    std::int64_t countUpRounds = 8;
    std::int64_t shanghaiRounds = 7;
};

// Arguments go by position, and neighbouring counts such as legs and sets share a type, so the
// compiler won't notice two that are swapped.
GameRules build(const Counts& c)
{
    return GameRules(GameMode::shanghai, c.startingScore, X01InRule::doubleIn, X01OutRule::masterOut, true, c.legs,
                     c.sets, CricketVariant::cutThroat, c.lives, KillerActivationRule::any,
                     KillerDamageRule::multiplierDamage, KillerSelfHitRule::deactivateKiller, true,
                     AroundTheClockHitRule::tripleOnly, c.countUpRounds, CountUpTieBreakRule::suddenDeathExtraRound,
                     c.shanghaiRounds, true);
}

TEST(GameRulesTest, ConstructorStoresEveryOtherArgumentUnchanged)
{
    const GameRules rules = build({});
    EXPECT_EQ(rules.gameMode, GameMode::shanghai);
    EXPECT_EQ(rules.x01StartingScore, 501);
    EXPECT_EQ(rules.x01InRule, X01InRule::doubleIn);
    EXPECT_EQ(rules.x01OutRule, X01OutRule::masterOut);
    EXPECT_TRUE(rules.firstWinnerRule);
    EXPECT_EQ(rules.x01LegsToWin, 3);
    EXPECT_EQ(rules.x01SetsToWin, 2);
    EXPECT_EQ(rules.cricketVariant, CricketVariant::cutThroat);
    EXPECT_EQ(rules.killerStartingLives, 3);
    EXPECT_EQ(rules.killerActivationRule, KillerActivationRule::any);
    EXPECT_EQ(rules.killerDamageRule, KillerDamageRule::multiplierDamage);
    EXPECT_EQ(rules.killerSelfHitRule, KillerSelfHitRule::deactivateKiller);
    EXPECT_TRUE(rules.aroundTheClockIncludeBull);
    EXPECT_EQ(rules.aroundTheClockHitRule, AroundTheClockHitRule::tripleOnly);
    EXPECT_EQ(rules.countUpRounds, 8);
    EXPECT_EQ(rules.countUpTieBreakRule, CountUpTieBreakRule::suddenDeathExtraRound);
    EXPECT_EQ(rules.shanghaiRounds, 7);
    EXPECT_TRUE(rules.shanghaiInstantWin);
}

// The lower limit is 2: a given 1 is stored as 2, while 2 and 3 pass unchanged. INT64_MIN covers
// the extreme, and 100000 shows no upper limit up to that value.
TEST(GameRulesTest, StartingScoreIsAtLeastTwo)
{
    const struct {
        std::int64_t given, stored;
    } table[] = {{1, 2}, {2, 2}, {3, 3}, {501, 501}, {0, 2}, {-40, 2}, {INT64_MIN, 2}, {100000, 100000}};
    for (const auto& row : table) {
        Counts counts;
        counts.startingScore = row.given;
        EXPECT_EQ(build(counts).x01StartingScore, row.stored) << row.given;
    }
}

// One table of values is run against four counts, with member pointers pairing the Counts argument
// and the GameRules member that receives it.
TEST(GameRulesTest, LegsSetsLivesAndCountUpRoundsAreAtLeastOne)
{
    const struct {
        std::int64_t Counts::*argument;
        std::int64_t GameRules::*stored;
    } fields[] = {
        {&Counts::legs, &GameRules::x01LegsToWin},
        {&Counts::sets, &GameRules::x01SetsToWin},
        {&Counts::lives, &GameRules::killerStartingLives},
        {&Counts::countUpRounds, &GameRules::countUpRounds},
    };
    const struct {
        std::int64_t given, stored;
    } table[] = {{0, 1}, {-5, 1}, {1, 1}, {7, 7}, {INT64_MIN, 1}, {1000, 1000}};
    for (std::size_t field = 0; field < std::size(fields); ++field) {
        for (const auto& row : table) {
            Counts counts;
            // Indexing and the dot bind tighter than .*, so fields[field].argument is resolved
            // first and then applied to counts.
            counts.*fields[field].argument = row.given;
            EXPECT_EQ(build(counts).*fields[field].stored, row.stored) << "field " << field << ", given " << row.given;
        }
    }
}

TEST(GameRulesTest, ShanghaiRoundsStayWithinOneToTwenty)
{
    // Both ends are limited here: 0 becomes 1, 20 stays 20, and 21 becomes 20.
    const struct {
        std::int64_t given, stored;
    } table[] = {{0, 1}, {-3, 1}, {1, 1}, {7, 7}, {20, 20}, {21, 20}, {1000, 20}, {INT64_MAX, 20}};
    for (const auto& row : table) {
        Counts counts;
        counts.shanghaiRounds = row.given;
        EXPECT_EQ(build(counts).shanghaiRounds, row.stored) << row.given;
    }
}

// The members are plain writable fields, so code that assigns to them after construction has to
// keep the ranges itself.
TEST(GameRulesTest, AssigningLaterIsNotClamped)
{
    GameRules rules = test::testRules();
    rules.shanghaiRounds = 50;
    rules.x01StartingScore = 0;
    rules.x01LegsToWin = -1;
    EXPECT_EQ(rules.shanghaiRounds, 50);
    EXPECT_EQ(rules.x01StartingScore, 0);
    EXPECT_EQ(rules.x01LegsToWin, -1);
}

TEST(GameRulesTest, EqualityComparesEveryField)
{
    // Two separate calls must give equal rules, which shows that equality goes by value.
    const GameRules base = test::testRules();
    EXPECT_EQ(base, test::testRules());
    GameRules other = base;
    other.firstWinnerRule = !other.firstWinnerRule;
    EXPECT_NE(base, other);
    // Starting again from base keeps the difference to one field, so the earlier change can't
    // cause the inequality.
    other = base;
    other.shanghaiInstantWin = !other.shanghaiInstantWin;
    EXPECT_NE(base, other);
    EXPECT_NE(base, test::testRules(GameMode::cricket));
}

} // namespace
} // namespace oxbeam
