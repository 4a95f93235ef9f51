/*
 * Runs the history screen inside the whole application, against a real store. Each test seeds
 * matches, except the one for the empty store, and selects the history section; most then act on
 * rows by mouse or keyboard. Results are read from the content view, the model's signals and the
 * store itself. The hidden-screen test checks that store changes made elsewhere wait for the next
 * showing.
 */
#include "Features/History/DesktopHistoryView.h"
#include "Features/History/HistoryListView.h"
#include "Features/History/HistoryRowLayout.h"
#include "Features/History/MatchHistoryModel.h"

#include "app/Features/LibraryTestSupport.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>

namespace oxbeam::testing {
namespace {

using Area = ContentView::MainArea;

// Fixture for the history screen. After seed(), row r shows match 13 - r, and the tests lean on
// this when they pair row numbers with ids. Rows 0 and 3 are finished, row 1 is paused and row 2
// is in progress.
class History : public LibraryFixture {
protected:
    DesktopHistoryView& history() { return sectionScreen<DesktopHistoryView>(DesktopSection::history); }

    // Stored so that the store's order is: 13 (newest made), 12, 11, 10.
    void seed()
    {
        const Date start = storetest::at("2026-04-01T19:00:00Z");
        store().upsertMatch(libraryMatch(10, GameMode::x01, MatchStatus::finished, start, test::testId(1)));
        store().upsertMatch(libraryMatch(11, GameMode::cricket, MatchStatus::inProgress, minutesAfter(start, 60)));
        store().upsertMatch(libraryMatch(12, GameMode::killer, MatchStatus::paused, minutesAfter(start, 120)));
        store().upsertMatch(libraryMatch(13, GameMode::shanghai, MatchStatus::finished, minutesAfter(start, 180)));
    }

    // Clicks a painted button of the row showing `row`.
    void clickButton(int row, bool open)
    {
        // The buttons are painted, so there is no child widget to click and the point comes from
        // the row's layout. The scroll must come first: visualRect is in viewport coordinates, and
        // the click has to land inside the viewport.
        HistoryListView& list = *history().list();
        const QModelIndex index = history().model()->index(row);
        list.scrollTo(index);
        const HistoryRowLayout layout = HistoryRowLayout::in(list.visualRect(index));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          (open ? layout.openButton : layout.deleteButton).center());
    }

    // Reads the store, not the model, so a deletion that merely changed the list would be noticed.
    std::vector<Uuid> storedIds()
    {
        std::vector<Uuid> ids;
        for (const auto& match : store().matches()) ids.push_back(match.id);
        return ids;
    }
};

TEST_F(History, ListsEveryMatchInTheStoresOrderWithItsModeAndStart)
{
    seed();
    select(DesktopSection::history);
    MatchHistoryModel& model = *history().model();
    ASSERT_EQ(model.rowCount(), 4);
    // No language has been set yet, so the titles are expected in Russian.
    const QStringList titles = {"Шанхай", "Киллер", "Крикет", "X01"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(model.index(i).data().toString(), titles[i]);
        EXPECT_FALSE(model.index(i).data(MatchHistoryModel::DateTextRole).toString().isEmpty());
    }
    EXPECT_EQ(history().list()->accessibleName(), QStringLiteral("История матчей"));
    // The list is on show, and its titles must change without the section being selected again.
    setLanguage(AppLanguageCode::en);
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("Killer"));
}

TEST_F(History, OpenShowsAFinishedMatchsResultsAndMakesAnyOtherLive)
{
    seed();
    select(DesktopSection::history);
    struct Case {
        int row;
        Area area;
        std::uint8_t id;
    };
    // Finished matches open their results; the paused and the running one both go live.
    for (const Case& c : {Case{0, Area::results, 13}, Case{1, Area::liveMatch, 12}, Case{2, Area::liveMatch, 11},
                          Case{3, Area::results, 10}}) {
        clickButton(c.row, true);
        EXPECT_EQ(content().mainArea(), c.area) << c.row;
        const auto& shown = c.area == Area::results ? content().completedResultMatch() : content().activeGameplayMatch();
        ASSERT_TRUE(shown.has_value()) << c.row;
        // The stored match, unchanged.
        EXPECT_EQ(*shown, *std::find_if(store().matches().begin(), store().matches().end(),
                                        [&](const MatchStateSnapshot& m) { return m.id == test::testId(c.id); }));
        // Both ways out are called whichever area is open, and history is selected again so that
        // the next row can be clicked.
        content().onExit();
        content().onReturnHome();
        select(DesktopSection::history);
    }
}

TEST_F(History, DeleteRemovesTheMatchOfTheRowWhoseButtonWasPressedAndOnlyThatRow)
{
    seed();
    select(DesktopSection::history);
    QSignalSpy removed(history().model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(history().model(), &QAbstractItemModel::modelReset);
    clickButton(2, false);
    // Lets work queued by the click finish before the store is read.
    QApplication::processEvents();
    EXPECT_EQ(storedIds(), (std::vector<Uuid>{test::testId(13), test::testId(12), test::testId(10)}));
    ASSERT_EQ(removed.count(), 1);
    // The signal carries parent, first row and last row, so argument 1 is the first row removed.
    // No reset may occur, as that would report the whole list as new.
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(history().model()->rowCount(), 3);
    // The data file holds it too, once the store's writer is done.
    context().store().waitForWrites();
    // A second store on the same folder has to load from disk, so it sees what was written and not
    // what the first one holds in memory. Without the wait above it could read too early.
    DesktopDataStore reread(DesktopDataStore::Location::folder(app().dataFolder().toStdString()));
    EXPECT_EQ(reread.matches().size(), 3u);

    // The home screen now offers the other unfinished match.
    EXPECT_EQ(store().unfinishedMatch()->id, test::testId(12));
    // The rows are now 13, 12 and 10, so row 1 is match 12, the last unfinished one.
    clickButton(1, false);
    QApplication::processEvents();
    EXPECT_FALSE(store().unfinishedMatch().has_value());
    EXPECT_EQ(storedIds(), (std::vector<Uuid>{test::testId(13), test::testId(10)}));
}

TEST_F(History, ADoubleClickOnDeleteDeletesOneMatchNotAlsoTheNextOne)
{
    seed();
    select(DesktopSection::history);
    HistoryListView& list = *history().list();
    // The point is worked out once and kept, because the pointer does not move while the rows
    // below shift up.
    const QPoint trash = HistoryRowLayout::in(list.visualRect(history().model()->index(1))).deleteButton.center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, trash);
    // The first click's delete has run and match 11 now lies under the pointer.
    QApplication::processEvents();
    ASSERT_EQ(history().model()->rows()[1].id, test::testId(11));
    // Qt sends the second press of a double click as this event in place of a plain press. It is
    // built by hand so that the event loop can run between the two clicks, which puts match 11
    // under the pointer first.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(trash), QPointF(list.viewport()->mapToGlobal(trash)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &second);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, trash);
    QApplication::processEvents();
    EXPECT_EQ(storedIds(), (std::vector<Uuid>{test::testId(13), test::testId(11), test::testId(10)}));
}

TEST_F(History, TheKeyboardOpensAndDeletesTheCurrentRow)
{
    seed();
    select(DesktopSection::history);
    HistoryListView& list = *history().list();
    list.setFocus();
    list.setCurrentIndex(history().model()->index(3));
    QTest::keyClick(&list, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(store().matches().size(), 3u);
    // Row 3 was match 10, so its removal leaves the rows above in place and row 0 is still match
    // 13.
    list.setCurrentIndex(history().model()->index(0));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(content().mainArea(), Area::results);
    EXPECT_EQ(content().completedResultMatch()->id, test::testId(13));
}

TEST_F(History, AnEmptyStoreShowsNoRows)
{
    select(DesktopSection::history);
    EXPECT_EQ(history().model()->rowCount(), 0);
}

TEST_F(History, HiddenItOnlyNotesChangesAndCatchesUpWhenShown)
{
    seed();
    select(DesktopSection::history);
    select(DesktopSection::home);
    const int before = history().refreshCount();
    store().upsertMatch(libraryMatch(20, GameMode::countUp, MatchStatus::inProgress, storetest::at("2026-05-01T18:00:00Z")));
    store().deleteMatch(test::testId(10));
    EXPECT_EQ(history().refreshCount(), before);
    EXPECT_TRUE(history().isStale());
    EXPECT_EQ(history().model()->rowCount(), 4);
    select(DesktopSection::history);
    // Two changes were made while hidden, but showing the screen costs a single refresh.
    EXPECT_EQ(history().refreshCount(), before + 1);
    EXPECT_EQ(history().model()->rowCount(), 4);
    // One match added and one deleted leave the count at 4 before and after, so the ids at both
    // ends have to prove the update: 20 is new at the front and 10 has gone from the back.
    EXPECT_EQ(history().model()->rows().front().id, test::testId(20));
    EXPECT_EQ(history().model()->rows().back().id, test::testId(11));
}

TEST_F(History, SavesPicturesInDarkAndLight)
{
    seed();
    select(DesktopSection::history);
    savePictures(QStringLiteral("history"));
}

} // namespace
} // namespace oxbeam::testing
