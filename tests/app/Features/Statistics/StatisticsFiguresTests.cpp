/*
 * Checks how statistics become text and how dart counts become heat map colours. The first group
 * runs under the RussianLocaleTest fixture and expects the same output whatever the locale, with a
 * dash where there is no value. The second group follows a count through HeatmapIntensity: the
 * divisor is found first, then the opacity from count and divisor, then the cell's colours.
 */
#include "Features/Statistics/HeatmapIntensity.h"
#include "Features/Statistics/StatisticsFigures.h"

#include "app/RussianLocaleTest.h"
#include "core/Models/TestRecords.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace oxbeam {
namespace {

using Formats = testing::RussianLocaleTest;

TEST_F(Formats, FullStopNoGroupingAndADashForNoData)
{
    struct Case {
        QString shown;
        QString expected;
    };
    // Zero and no value must stay apart: 0.0 shows as 0.0%, while std::nullopt shows as a dash.
    // The values 1234.567 and 123456 are large enough for a grouping separator to appear if the
    // locale had a say.
    const Case cases[] = {
        {StatisticsFigures::percent(52.34), QStringLiteral("52.3%")},
        {StatisticsFigures::percent(200.0 / 3.0), QStringLiteral("66.7%")},
        {StatisticsFigures::percent(0.0), QStringLiteral("0.0%")},
        {StatisticsFigures::percent(100.0), QStringLiteral("100.0%")},
        {StatisticsFigures::percent(std::nullopt), QStringLiteral("—")},
        {StatisticsFigures::average(45.5), QStringLiteral("45.50")},
        {StatisticsFigures::average(60.0), QStringLiteral("60.00")},
        {StatisticsFigures::average(1234.567), QStringLiteral("1234.57")},
        {StatisticsFigures::average(std::nullopt), QStringLiteral("—")},
        {StatisticsFigures::whole(std::int64_t{123456}), QStringLiteral("123456")},
        {StatisticsFigures::whole(std::nullopt), QStringLiteral("—")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
    // Comparing by code point makes sure it is the em dash and not a similar-looking hyphen.
    EXPECT_EQ(StatisticsFigures::placeholder(), QString(QChar(0x2014)));
}

// A value exactly halfway between two shown values rounds as printf does: to the even
// digit (361 points in 24 darts is 45.125 exactly, which printf shows as 45.12).
TEST_F(Formats, ExactHalvesRoundAsPrintfDoes)
{
    // These inputs are exact in binary, as 45.125 is 45 + 1/8, so they are true halves. The last
    // digit goes down to 2 here but up to 8 for 0.375, since the even digit wins in both.
    EXPECT_EQ(StatisticsFigures::average(45.125), QStringLiteral("45.12"));
    EXPECT_EQ(StatisticsFigures::average(0.375), QStringLiteral("0.38"));
    EXPECT_EQ(StatisticsFigures::percent(12.25), QStringLiteral("12.2%"));
    EXPECT_EQ(StatisticsFigures::percent(0.75), QStringLiteral("0.8%"));
    // Not a half: 99.96 is nearer to 100.0 than to 99.9, so a share just short of full can show as
    // 100.0%.
    EXPECT_EQ(StatisticsFigures::percent(99.96), QStringLiteral("100.0%"));
}

TEST_F(Formats, APlayerWithoutMatchesShowsZerosAndDashes)
{
    // Counts start at zero and show as 0, while ratios and averages have nothing to divide by and
    // show a dash.
    const auto figures = StatisticsFigures::of(test::emptyStatistics(test::testId(1)));
    const std::vector<StatisticsFigures::Figure> expected = {
        {"Matches", "0"}, {"Wins", "0"},  {"Win %", "—"}, {"3-Dart Avg", "—"}, {"First-9 Avg", "—"},
        {"Checkout %", "—"}, {"Highest Checkout", "—"}, {"180s", "0"}, {"Busts", "0"}, {"Miss %", "—"},
    };
    EXPECT_EQ(figures, expected);
}

TEST(HeatmapIntensity, DivisorIsTheLargestCountAndAtLeastOne)
{
    // The lower bound of 1 keeps the later division valid when there are no counts, or only zero
    // or negative ones.
    EXPECT_EQ(HeatmapIntensity::divisor({}), 1);
    EXPECT_EQ(HeatmapIntensity::divisor({{20, 40}, {1, 4}, {25, 1}}), 40);
    EXPECT_EQ(HeatmapIntensity::divisor({{20, 0}}), 1);
    EXPECT_EQ(HeatmapIntensity::divisor({{20, -3}, {5, -1}}), 1);
    EXPECT_EQ(HeatmapIntensity::count({{20, 40}}, 19), 0);
}

TEST(HeatmapIntensity, FillFollowsTheShareOfTheLargestWithAFloor)
{
    struct Case {
        std::int64_t count;
        std::int64_t divisor;
        std::optional<double> opacity;
    };
    // The plain share for 4 of 40 would be 0.1 × 0.55 = 0.055, but the floor lifts it to 0.099,
    // the same as for 1 of 40. At 20 of 40 the share is above the floor and gives 0.275. Zero and
    // negative counts give no fill at all.
    const Case cases[] = {
        {40, 40, 0.55}, {4, 40, 0.099}, {1, 40, 0.099}, {1, 1, 0.55}, {20, 40, 0.275}, {0, 40, std::nullopt},
        {-2, 40, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto opacity = HeatmapIntensity::fillOpacity(c.count, c.divisor);
        // Both sides must agree on having a value before either is dereferenced.
        ASSERT_EQ(opacity.has_value(), c.opacity.has_value()) << c.count;
        if (opacity) {
            EXPECT_NEAR(*opacity, *c.opacity, 1e-12) << c.count;
        }
    }
    const AppPalette& palette = AppPalette::dark();
    const auto hit = HeatmapIntensity::colors(40, 40, palette);
    EXPECT_EQ(hit.fill.rgb(), palette.accent.rgb());
    EXPECT_NEAR(hit.fill.alphaF(), 0.55, 1e-3);
    EXPECT_EQ(hit.outline.rgb(), palette.accent.rgb());
    EXPECT_NEAR(hit.outline.alphaF(), 0.45, 1e-3);
    // Without hits the accent colour is not used, for the fill or for the outline.
    EXPECT_EQ(HeatmapIntensity::colors(0, 40, palette), (HeatmapIntensity::CellColors{palette.elevatedCard, palette.border}));
}

} // namespace
} // namespace oxbeam
