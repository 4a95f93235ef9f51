/*
 * Checks the default values of the app settings, and what counts as equal for settings, player
 * statistics and player groups. The equality tests change one thing at a time, including the order
 * of a list and the difference between an absent value and 0.
 */
#include "Models/AppSettingsModel.h"
#include "Models/PlayerComputedStatistics.h"
#include "Models/PlayerGroupPreset.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <chrono>

namespace oxbeam {
namespace {

TEST(AppSettingsModelTest, DefaultsAreTheNewStoreSettings)
{
    // Nothing is passed in, so these values come from the type itself. A changed default has to be
    // changed here too.
    const AppSettingsModel settings;
    EXPECT_EQ(settings.themePreference, AppThemePreference::dark);
    EXPECT_EQ(settings.languageCode, AppLanguageCode::ru);
    EXPECT_TRUE(settings.soundEffectsEnabled);
    EXPECT_TRUE(settings.hapticFeedbackEnabled);
    EXPECT_EQ(settings.defaultGameMode, GameMode::x01);
    EXPECT_EQ(settings.defaultX01StartingScore, 501);
    EXPECT_EQ(settings.defaultX01OutRule, X01OutRule::doubleOut);
    EXPECT_TRUE(settings.automaticNextPlayerTransition);
    EXPECT_FALSE(settings.confirmBeforeSubmittingVisit);
}

TEST(AppSettingsModelTest, EqualityAndUncheckedValues)
{
    AppSettingsModel other;
    other.confirmBeforeSubmittingVisit = true;
    EXPECT_NE(AppSettingsModel{}, other);
    EXPECT_EQ(AppSettingsModel{}, AppSettingsModel{});

    // Kept as given; only GameRules clamps.
    const AppSettingsModel low{.defaultX01StartingScore = 1};
    EXPECT_EQ(low.defaultX01StartingScore, 1);
}

// n sets both the id and the date, n seconds after the epoch, so points with different numbers
// differ in both.
MatchPerformancePoint point(std::uint8_t n, bool won)
{
    return MatchPerformancePoint{.id = test::testId(n),
                                 .date = Date{} + std::chrono::seconds(n),
                                 .gameMode = GameMode::x01,
                                 .threeDartAverage = 40.5,
                                 .won = won};
}

TEST(PlayerComputedStatisticsTest, Equality)
{
    EXPECT_EQ(test::emptyStatistics(test::testId(1)), test::emptyStatistics(test::testId(1)));
    EXPECT_NE(test::emptyStatistics(test::testId(1)), test::emptyStatistics(test::testId(2)));

    auto inOrder = test::emptyStatistics(test::testId(1));
    inOrder.performanceHistory = {point(1, true), point(2, false)};
    // The same two points in the other order: history is compared as a sequence, not as a set.
    auto reversed = inOrder;
    reversed.performanceHistory = {point(2, false), point(1, true)};
    EXPECT_NE(inOrder, reversed);

    // Absent is not zero.
    auto zero = test::emptyStatistics(test::testId(1));
    // emptyStatistics leaves bestVisit without a value, so setting it to 0 has to make the records
    // differ.
    zero.bestVisit = 0;
    EXPECT_NE(zero, test::emptyStatistics(test::testId(1)));
}

TEST(PlayerGroupPresetTest, MemberOrderMatters)
{
    const PlayerGroupPreset group{
        .id = test::testId(9), .name = "Club", .playerIds = {test::testId(1), test::testId(2)}, .createdAt = Date{}};
    // The copy keeps id, name and date, so the swapped members are the one difference.
    auto other = group;
    other.playerIds = {test::testId(2), test::testId(1)};
    EXPECT_NE(group, other);
}

} // namespace
} // namespace oxbeam
