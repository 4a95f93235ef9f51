/*
 * Plays x01 matches through the live screen with mouse clicks, to check when ContentView replaces
 * that screen and when the widget is destroyed. startMatch stores a match and opens it, throwAt
 * turns a sector and multiplier into a click on the board, and the tests then look at the main
 * area and the store. A removed screen lives on until its deferred delete is delivered, so the
 * tests watch it through a QPointer and send those events by hand.
 */
#include "ShellFixture.h"

#include "Engine/GameRulesEngine.h"
#include "Features/LiveMatch/DartboardGeometry.h"
#include "Features/LiveMatch/DesktopLiveGameplayView.h"
#include "Features/LiveMatch/InteractiveDartboardView.h"
#include "Features/LiveMatch/LiveInputColumn.h"
#include "Repositories/DesktopDataStore.h"
#include "TurnManager/TurnManager.h"
#include "core/Models/TestRecords.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace oxbeam::testing {
namespace {

using Area = ContentView::MainArea;

class LiveScreenNavigation : public ShellFixture {
protected:
    // A match of the store's two players, stored as the setup sheet would, then made live.
    DesktopLiveGameplayView* startMatch(std::uint8_t id, std::int64_t startingScore = 501)
    {
        GameRules rules = test::testRules(GameMode::x01);
        rules.x01StartingScore = startingScore;
        MatchStateSnapshot match = GameRulesEngine::createInitialSnapshot(
            test::testId(id), rules, app().store()->players(), {}, std::nullopt, std::nullopt,
            Date{std::chrono::seconds{1'750'000'000}});
        app().store()->upsertMatch(match);
        content().onStartMatch(match);
        QApplication::processEvents();
        // Null when no live screen is shown or it is of another type, so callers assert the result
        // before using it.
        return qobject_cast<DesktopLiveGameplayView*>(content().liveScreen());
    }

    // The asserts here leave only this helper: after a missed precondition the calling test goes
    // on without the dart, and its own checks fail too.
    void throwAt(DesktopLiveGameplayView* screen, std::int64_t sector, DartMultiplier multiplier)
    {
        InteractiveDartboardView* board = screen->inputColumn()->dartboard();
        ASSERT_TRUE(board->isVisible());
        // The point depends on the board's current size, so the board has to be laid out before
        // this is computed.
        const auto point = DartboardGeometry::targetPoint(QSizeF(board->size()), sector, multiplier);
        ASSERT_TRUE(point.has_value());
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, point->toPoint());
    }
};

TEST_F(LiveScreenNavigation, TheScreenOutlivesTheStoreChangesOfItsOwnDarts)
{
    QPointer<DesktopLiveGameplayView> screen = startMatch(10);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    throwAt(screen, 20, DartMultiplier::triple);
    throwAt(screen, 20, DartMultiplier::triple);
    // Had one of the darts scheduled the screen for deletion, it would die here and the checks
    // below would notice.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(content().liveScreen(), screen.data());
    EXPECT_TRUE(screen->manager().canUndo());
    EXPECT_EQ(app().store()->unfinishedMatch()->currentVisitDarts.size(), 2u);
}

TEST_F(LiveScreenNavigation, AWinningClickShowsTheResultsAndTheScreenGoesOnlyAfterItsHandler)
{
    // Double 20 scores exactly the 40 that are left, so one click wins the match.
    QPointer<DesktopLiveGameplayView> screen = startMatch(20, 40);
    ASSERT_TRUE(screen);
    throwAt(screen, 20, DartMultiplier::double_);
    EXPECT_EQ(content().mainArea(), Area::results);
    EXPECT_EQ(content().completedResultMatch()->id, test::testId(20));
    EXPECT_EQ(content().completedResultMatch()->status, MatchStatus::finished);
    EXPECT_EQ(app().store()->matches().front().status, MatchStatus::finished);
    // Still there after the click that removed it, gone once deferred deletes run.
    EXPECT_TRUE(screen);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

TEST_F(LiveScreenNavigation, ExitLeavesTheMatchAndACallbackOfAScreenNoLongerShownIsIgnored)
{
    state().setSelectedSection(DesktopSection::history);
    QPointer<DesktopLiveGameplayView> first = startMatch(30);
    ASSERT_TRUE(first);
    QTest::mouseClick(first->exitButton(), Qt::LeftButton);
    EXPECT_EQ(content().mainArea(), Area::sections);
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::history));

    QPointer<DesktopLiveGameplayView> second = startMatch(31);
    ASSERT_TRUE(second);
    // processEvents() in startMatch delivers no deferred deletes, so the first screen still exists
    // beside the second and can be called below.
    ASSERT_NE(first.data(), second.data());
    // The first screen is on its way out; what it says changes nothing.
    ASSERT_TRUE(first);
    first->exitMatch();
    EXPECT_EQ(content().mainArea(), Area::liveMatch);
    EXPECT_EQ(content().activeGameplayMatch()->id, test::testId(31));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(content().liveScreen(), second.data());
}

} // namespace
} // namespace oxbeam::testing
