/*
 * Drives the statistics screen inside the application and compares its figures, player picker and
 * heat map with values worked out by hand. Data goes into the store through seed, the section is
 * selected, and the screen is then read back through its widgets. Other tests change the store
 * while the screen is visible or hidden, to pin when it recomputes. The locale is process-wide
 * state shared by the tests, so the fixture puts it back after each one.
 */
#include "Features/Statistics/DesktopStatisticsView.h"
#include "Features/Statistics/DesktopHeatmapGridView.h"
#include "Features/Statistics/HeatmapCell.h"

#include "DesignSystem/AppPalette.h"
#include "app/Features/LibraryTestSupport.h"

#include <QComboBox>
#include <QLabel>

#include <clocale>

namespace oxbeam::testing {
namespace {

using test::testDart;
using test::testQuickVisit;
using test::testVisit;

// These ids must stay equal to those of storetest::player(1) and storetest::player(2) in seed, or
// the matches would belong to nobody in the picker.
const Uuid anna = test::testId(1);
const Uuid boris = test::testId(2);

// Worked out by hand for Anna over two finished x01 matches (a third, unfinished, must not
// count):
//   match 1 (won): T20 T20 T20 = 180, then 20 20 D10 = 60; 6 darts, 240 points, one 180,
//                  2 checkout attempts, 1 finish, highest checkout 60.
//   match 2 (lost): Miss 5 Miss = 5, then a quick score of 100 in 3 darts; 3 recorded darts,
//                  5 points, one bust, 1 checkout attempt.
// Matches 2, wins 1: 50.0%. 3-dart average 245 / 9 × 3 = 81.67. First nine: 6 darts and 240
// points, then 3 + 3 darts and 105 points: 345 / 12 × 3 = 86.25. Checkouts 1 of 3: 33.3%.
// Misses 2 of 9 darts: 22.2%. Heat map: 20 ×5, 10 ×1, 5 ×1.
std::vector<MatchStateSnapshot> handWorkedMatches()
{
    const Date start = storetest::at("2026-03-01T19:00:00Z");
    MatchStateSnapshot first = libraryMatch(10, GameMode::x01, MatchStatus::finished, start, anna);
    MatchParticipantState& a1 = first.participants.at(anna);
    a1.recordedDartsCount = 6;
    a1.recordedPointsFromDarts = 240;
    a1.recorded180s = 1;
    a1.checkoutAttempts = 2;
    a1.successfulCheckouts = 1;
    a1.highestCheckout = 60;
    a1.bestVisitScore = 180;
    // The turns and the counters above are set separately and feed different figures. The 3-dart
    // average follows the counters, 240 points in 6 darts here, while the first-nine average and
    // the heat map follow the turns. Changing one side without the other breaks the hand-worked
    // numbers.
    first.turns = {testVisit(anna, {testDart(20, DartMultiplier::triple), testDart(20, DartMultiplier::triple), testDart(20, DartMultiplier::triple)}, 180),
                   testVisit(boris, {testDart(1, DartMultiplier::single)}, 1),
                   testVisit(anna, {testDart(20, DartMultiplier::single), testDart(20, DartMultiplier::single), testDart(10, DartMultiplier::double_)}, 60)};

    MatchStateSnapshot second = libraryMatch(11, GameMode::x01, MatchStatus::finished, minutesAfter(start, 60), boris);
    MatchParticipantState& a2 = second.participants.at(anna);
    // The turns below cover six darts, but the quick score stays out of the counters, so the
    // totals are 6 + 3 = 9 darts and 240 + 5 = 245 points. The first-nine average does take the
    // quick score in.
    a2.recordedDartsCount = 3;
    a2.recordedPointsFromDarts = 5;
    a2.bustsCount = 1;
    a2.checkoutAttempts = 1;
    second.turns = {testVisit(anna, {testDart(0, DartMultiplier::miss), testDart(5, DartMultiplier::single), testDart(0, DartMultiplier::miss)}, 5),
                    testQuickVisit(anna, 100, 3)};

    // The values of this match are chosen to show up if it were counted: the 180s would read 6
    // instead of 1, and sector 19 would no longer be empty.
    MatchStateSnapshot open = libraryMatch(12, GameMode::x01, MatchStatus::inProgress, minutesAfter(start, 120));
    open.participants.at(anna).recorded180s = 5;
    open.turns = {testVisit(anna, {testDart(19, DartMultiplier::triple)}, 57)};
    // The order matters to callers, since the refresh test picks the second match by its index 1.
    return {first, second, open};
}

class Statistics : public LibraryFixture {
protected:
    DesktopStatisticsView& statistics() { return sectionScreen<DesktopStatisticsView>(DesktopSection::statistics); }

    void seed()
    {
        store().setPlayers({storetest::player(1, "Anna"), storetest::player(2, "Boris")});
        store().setMatches(handWorkedMatches());
    }

    // Runs after a failed assertion as well, so the Russian locale cannot leak into the next test.
    // Both settings need resetting, because QLocale and the C library keep separate defaults.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
        LibraryFixture::TearDown();
    }
};

using Figures = std::vector<std::pair<QString, QString>>;

TEST_F(Statistics, TheFirstPlayersFiguresAndHeatMapAsWorkedOutByHandUnderARussianLocale)
{
    // The locale changes before the section is selected, so the figures are formatted under it. A
    // Russian format would show a decimal comma, which the expected texts below rule out.
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    seed();
    select(DesktopSection::statistics);

    EXPECT_EQ(statistics().selectedPlayerId(), anna);
    EXPECT_EQ(statistics().picker()->currentIndex(), 0);
    EXPECT_EQ(statistics().picker()->currentText(), QStringLiteral("Anna"));
    EXPECT_EQ(statistics().picker()->count(), 2);
    const Figures expected = {
        {"Matches", "2"},      {"Wins", "1"},
        {"Win %", "50.0%"},    {"3-Dart Avg", "81.67"},
        {"First-9 Avg", "86.25"}, {"Checkout %", "33.3%"},
        {"Highest Checkout", "60"}, {"180s", "1"},
        {"Busts", "1"},        {"Miss %", "22.2%"},
    };
    EXPECT_EQ(statistics().figures(), expected);

    const AppPalette& palette = AppPalette::dark();
    DesktopHeatmapGridView& map = *statistics().heatmap();
    EXPECT_EQ(map.heading(), QStringLiteral("Sector Heatmap (1–20 & Bull)"));
    // Twenty numbers and the bull, which has sector number 25, make 21. The size is asserted first
    // because back() needs a list that is not empty.
    ASSERT_EQ(map.sectors().size(), 21u);
    EXPECT_EQ(map.sectors().back(), 25);
    struct Cell {
        std::int64_t sector;
        std::int64_t count;
        double fillOpacity;
    };
    // The opacity is the share of the largest count times 0.55: sector 20 has 5 of 5 and gets
    // 0.55, sector 10 has 1 of 5 and gets 0.11. The colour is compared through rgb(), which leaves
    // alpha out, so alpha is checked on its own with a tolerance.
    for (const Cell& c : {Cell{20, 5, 0.55}, Cell{10, 1, 0.11}, Cell{5, 1, 0.11}}) {
        HeatmapCell* cell = map.cell(c.sector);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->countText(), QString::number(c.count));
        EXPECT_EQ(cell->fillColor().rgb(), palette.accent.rgb()) << c.sector;
        EXPECT_NEAR(cell->fillColor().alphaF(), c.fillOpacity, 1e-3) << c.sector;
        EXPECT_NEAR(cell->outlineColor().alphaF(), 0.45, 1e-3) << c.sector;
        EXPECT_EQ(cell->countColor(), palette.primaryText) << c.sector;
    }
    // Each sector guards against a different wrong count: 1 was hit by Boris only, 19 only in the
    // unfinished match, and 25 by nobody.
    for (std::int64_t sector : {1, 19, 25}) {
        HeatmapCell* cell = map.cell(sector);
        EXPECT_EQ(cell->countText(), QStringLiteral("0"));
        EXPECT_EQ(cell->fillColor(), palette.elevatedCard) << sector;
        EXPECT_EQ(cell->outlineColor(), palette.border) << sector;
        EXPECT_EQ(cell->countColor(), palette.secondaryText) << sector;
    }
    EXPECT_EQ(map.cell(25)->label(), QStringLiteral("Bull"));
}

TEST_F(Statistics, PickingAPlayerAndKeepingADeletedOnesId)
{
    seed();
    select(DesktopSection::statistics);
    QComboBox& picker = *statistics().picker();
    picker.setFocus();
    // The key press goes the way a user's choice does, moving the picker from index 0 to 1, so the
    // screen has to react to the widget's own change.
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(statistics().selectedPlayerId(), boris);
    // Boris won the second match, so 1 of 2 is 50.0%. His counters were never filled, which gives
    // a dash for the 3-dart average, but his single dart for 1 point gives a first-nine average of
    // 1 / 1 × 3 = 3.00 and 0 misses of 1.
    const Figures borisFigures = {
        {"Matches", "2"},     {"Wins", "1"},           {"Win %", "50.0%"},       {"3-Dart Avg", "—"},
        {"First-9 Avg", "3.00"}, {"Checkout %", "—"},  {"Highest Checkout", "—"}, {"180s", "0"},
        {"Busts", "0"},       {"Miss %", "0.0%"},
    };
    EXPECT_EQ(statistics().figures(), borisFigures);

    // Boris's profile goes: his figures stay and the picker shows nobody.
    store().deletePlayer(test::testId(2));
    EXPECT_EQ(statistics().selectedPlayerId(), test::testId(2));
    // An index of -1 is how QComboBox says that nothing is selected; falling back to Anna would
    // silently change whose figures are shown.
    EXPECT_EQ(picker.currentIndex(), -1);
    EXPECT_EQ(picker.count(), 1);
    EXPECT_EQ(statistics().figures(), borisFigures);
}

TEST_F(Statistics, WithoutPlayersOnlyThePickerShows)
{
    store().setPlayers({});
    select(DesktopSection::statistics);
    EXPECT_EQ(statistics().picker()->count(), 0);
    EXPECT_EQ(statistics().selectedPlayerId(), std::nullopt);
    EXPECT_TRUE(statistics().figures().empty());
    EXPECT_FALSE(statistics().heatmap()->isVisible());
    EXPECT_FALSE(statistics().picker()->accessibleName().isEmpty());
}

TEST_F(Statistics, ThePickerWithItsLabelIs300Wide)
{
    seed();
    select(DesktopSection::statistics);
    QComboBox* picker = statistics().picker();
    auto* label = statistics().findChild<QLabel*>(QStringLiteral("statisticsPickerLabel"));
    ASSERT_NE(label, nullptr);
    // QRect::right() is left + width - 1, so 1 is added to get the true edge: a picker ending at
    // pixel 299 with the label starting at 0 spans 300.
    EXPECT_EQ(picker->geometry().right() + 1 - label->geometry().left(), 300);
}

TEST_F(Statistics, APlayerWithoutFinishedMatchesHasAnEmptyHeatMap)
{
    // Cleo is stored first so that she is the player selected by default. The matches belong to
    // the other two, which shows that her empty map does not come from an empty store.
    store().setPlayers({storetest::player(3, "Cleo"), storetest::player(1, "Anna")});
    store().setMatches(handWorkedMatches());
    select(DesktopSection::statistics);
    EXPECT_EQ(statistics().figures()[0], (std::pair<QString, QString>{"Matches", "0"}));
    for (std::int64_t sector : statistics().heatmap()->sectors()) {
        HeatmapCell* cell = statistics().heatmap()->cell(sector);
        EXPECT_EQ(cell->fillColor(), AppPalette::dark().elevatedCard);
        EXPECT_EQ(cell->countText(), QStringLiteral("0"));
    }
}

TEST_F(Statistics, HiddenItComputesNothingAndCatchesUpWhenShown)
{
    seed();
    select(DesktopSection::statistics);
    select(DesktopSection::home);
    // The count is taken after leaving the section, so a refresh caused by the switch itself is
    // not charged to the store changes below.
    const int before = statistics().refreshCount();
    std::vector<MatchStateSnapshot> matches = handWorkedMatches();
    for (int i = 0; i < 3; ++i) store().upsertMatch(matches[1]);
    store().deleteMatch(matches[1].id);
    EXPECT_EQ(statistics().refreshCount(), before);
    EXPECT_TRUE(statistics().isStale());
    select(DesktopSection::statistics);
    // Four changes were made while hidden, three stores and one delete, and they cost a single
    // refresh on return.
    EXPECT_EQ(statistics().refreshCount(), before + 1);
    EXPECT_EQ(statistics().figures()[0], (std::pair<QString, QString>{"Matches", "1"}));
    // Shown, a stored match shows at once.
    store().upsertMatch(matches[1]);
    EXPECT_EQ(statistics().figures()[0], (std::pair<QString, QString>{"Matches", "2"}));
}

TEST_F(Statistics, SavesPicturesInDarkAndLight)
{
    seed();
    select(DesktopSection::statistics);
    savePictures(QStringLiteral("statistics"));
}

} // namespace
} // namespace oxbeam::testing
