/*
 * Checks a single dart as a plain value, from its sector and multiplier to its points, ring and
 * label, and then the multiplier enum it is built on. Validity decides the rest: a combination
 * that does not exist on the board scores nothing and is neither double nor triple, yet still has
 * a label. The id takes part in equality and hashing, so two equal throws remain separate darts.
 * The tests share no state.
 */
#include "Models/DartHit.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace oxbeam {
namespace {

using M = DartMultiplier;

TEST(DartHitTest, ValidityPointsAndLabels)
{
    // Valid darts are 1 to 20 in three rings, 25 as single or double, and 0 only as a miss. D21
    // shows the split for invalid darts: 0 points and not a double, but the label is still D21. A
    // sector of 0 or a miss multiplier reads as Miss, and a triple 25 reads as plain 25.
    const struct {
        std::int64_t sector;
        DartMultiplier multiplier;
        bool valid;
        std::int64_t points;
        bool isDouble;
        bool isTriple;
        const char* label;
    } table[] = {
        {25, M::double_, true, 50, true, false, "Bull (50)"},
        {25, M::single, true, 25, false, false, "25"},
        {25, M::triple, false, 0, false, false, "25"},
        {20, M::triple, true, 60, false, true, "T20"},
        {20, M::double_, true, 40, true, false, "D20"},
        {5, M::single, true, 5, false, false, "S5"},
        {16, M::double_, true, 32, true, false, "D16"},
        {1, M::triple, true, 3, false, true, "T1"},
        {0, M::miss, true, 0, false, false, "Miss"},
        {7, M::miss, false, 0, false, false, "Miss"},
        {25, M::miss, false, 0, false, false, "Miss"},
        {0, M::single, false, 0, false, false, "Miss"},
        {0, M::double_, false, 0, false, false, "Miss"},
        {0, M::triple, false, 0, false, false, "Miss"},
        {21, M::double_, false, 0, false, false, "D21"},
        {21, M::triple, false, 0, false, false, "T21"},
        {24, M::single, false, 0, false, false, "S24"},
        {26, M::single, false, 0, false, false, "S26"},
        {-3, M::single, false, 0, false, false, "S-3"},
        {50, M::double_, false, 0, false, false, "D50"},
    };
    for (const auto& row : table) {
        const DartHit dart{test::testId(1), row.sector, row.multiplier};
        // Built from the raw fields because several rows share the label Miss and could not be
        // told apart in a failure.
        const std::string name = std::string(shortPrefix(row.multiplier)) + std::to_string(row.sector);
        EXPECT_EQ(dart.isValid(), row.valid) << name;
        EXPECT_EQ(dart.points(), row.points) << name;
        EXPECT_EQ(dart.isDouble(), row.isDouble) << name;
        EXPECT_EQ(dart.isTriple(), row.isTriple) << name;
        EXPECT_EQ(dart.displayLabel(), row.label) << name;
    }
}

TEST(DartHitTest, EveryBoardNumberIsValidInEveryRing)
{
    for (std::int64_t sector = 1; sector <= 20; ++sector) {
        // The outer parentheses keep the macro from splitting its arguments at the commas inside
        // the braces. A non-zero result also shows validity, as invalid darts give 0.
        EXPECT_EQ((DartHit{test::testId(1), sector, M::single}.points()), sector);
        EXPECT_EQ((DartHit{test::testId(1), sector, M::double_}.points()), 2 * sector);
        EXPECT_EQ((DartHit{test::testId(1), sector, M::triple}.points()), 3 * sector);
    }
}

TEST(DartHitTest, EqualityAndHashingIncludeTheId)
{
    const DartHit first{test::testId(1), 20, M::triple};
    const DartHit second{test::testId(2), 20, M::triple};
    EXPECT_EQ(first, (DartHit{test::testId(1), 20, M::triple}));
    EXPECT_NE(first, second);
    EXPECT_NE(first, (DartHit{test::testId(1), 20, M::double_}));
    EXPECT_NE(first, (DartHit{test::testId(1), 19, M::triple}));
    // The repeated first dart collapses, while the second T20 survives through its different id,
    // leaving two entries.
    const std::unordered_set<DartHit> darts{first, second, first};
    EXPECT_EQ(darts.size(), 2u);
}

TEST(DartMultiplierTest, RawValuesPrefixesAndCases)
{
    const struct {
        DartMultiplier multiplier;
        std::int64_t raw;
        const char* prefix;
    } table[] = {{M::miss, 0, "M"}, {M::single, 1, "S"}, {M::double_, 2, "D"}, {M::triple, 3, "T"}};
    const auto all = allCases<DartMultiplier>();
    // The loop indexes both lists together, so a difference in length has to stop the test here.
    ASSERT_EQ(all.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(all[i], table[i].multiplier);
        EXPECT_EQ(rawValue(table[i].multiplier), table[i].raw);
        EXPECT_EQ(fromRawValue<DartMultiplier>(table[i].raw), table[i].multiplier);
        EXPECT_EQ(shortPrefix(table[i].multiplier), table[i].prefix);
    }
    // 256 and INT64_MIN have zero low bytes, so narrowing to eight bits before the range check
    // would wrongly turn them into a miss.
    for (const std::int64_t other : {std::int64_t{4}, std::int64_t{-1}, std::int64_t{256}, INT64_MIN, INT64_MAX}) {
        EXPECT_FALSE(fromRawValue<DartMultiplier>(other)) << other;
    }
    EXPECT_EQ(enumTypeName<DartMultiplier>(), "DartMultiplier");
}

} // namespace
} // namespace oxbeam
