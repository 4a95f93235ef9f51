/*
 * Drives the results screen through the root view: a finished match is opened, its texts are read,
 * and its two buttons lead to a new live match or back home. The tests check the store as well as
 * the area on show, because Play Again must add a match while opening a result or returning home
 * must not. Replaced screens are deleted later through the event loop, so several steps depend on
 * when events are processed.
 */
#include "ResultsFixture.h"

#include "DesignSystem/AppPalette.h"
#include "Features/LiveMatch/DesktopLiveGameplayView.h"
#include "TurnManager/TurnManager.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

namespace oxbeam::testing {
namespace {

using Area = ContentView::MainArea;

class ResultsScreen : public ResultsFixture {
protected:
    // Clicks as a user would, with mouse events, so the button has to be visible first. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void clickButton(const char* name)
    {
        QPushButton* target = button(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->isVisible()) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }
};

TEST_F(ResultsScreen, AWonMatchNamesItsWinnerAsHeStoodInTheMatch)
{
    // Renamed since the match: the result keeps the name the match recorded.
    store().upsertPlayer(player(1, "Anna Karenina"));
    content().onOpenMatch(finishedMatch(1, 12));
    ASSERT_EQ(content().mainArea(), Area::results);
    ASSERT_NE(shownResults(), nullptr);
    EXPECT_TRUE(shownResults()->isVisible());
    EXPECT_EQ(text("winnerTitle"), QStringLiteral("Winner: Anna"));
    EXPECT_EQ(text("matchSummary"), QStringLiteral("X01 • 12 turns"));
    EXPECT_EQ(button("returnHomeButton")->text(), QStringLiteral("Return Home"));
    EXPECT_EQ(button("playAgainButton")->text(), QStringLiteral("Play Again"));
    auto* trophy = shownResults()->findChild<QLabel*>(QStringLiteral("trophy"));
    ASSERT_NE(trophy, nullptr);
    EXPECT_FALSE(trophy->pixmap().isNull());
    EXPECT_EQ(trophy->size(), QSize(54, 54));

    // The texts follow a language change; "turns" stays English.
    setLanguage(AppLanguageCode::ru);
    EXPECT_EQ(text("winnerTitle"), QStringLiteral("Победитель: Anna"));
    EXPECT_EQ(text("matchSummary"), QStringLiteral("X01 • 12 turns"));
    EXPECT_EQ(button("playAgainButton")->text(), QStringLiteral("Сыграть снова"));
    EXPECT_EQ(button("returnHomeButton")->accessibleName(), QStringLiteral("На главную"));
}

// With no single winnerId the title has no name to add, although two co-winners are recorded.
TEST_F(ResultsScreen, ASharedWinShowsTheWordAloneAndOneTurnIsOneTurns)
{
    content().onOpenMatch(finishedMatch(std::nullopt, 1, GameMode::countUp));
    EXPECT_EQ(text("winnerTitle"), QStringLiteral("Winner"));
    EXPECT_EQ(text("matchSummary"), QStringLiteral("Count-Up • 1 turns"));
}

// The new match must take over rules, order and recorded players from the finished one, but not
// its id or its tournament links.
TEST_F(ResultsScreen, PlayAgainStoresAFreeMatchOfTheSamePlayersAndMakesItLive)
{
    // A tournament pairing whose second player has been deleted since.
    MatchStateSnapshot finished = finishedMatch(3, 20, GameMode::cricket);
    finished.tournamentId = test::testId(60);
    finished.tournamentMatchId = test::testId(61);
    store().upsertMatch(finished);
    store().deletePlayer(test::testId(3));
    // Taken after the deletion, so the comparison further down shows that Play Again did not bring
    // Cleo back into the store.
    const std::vector<PlayerProfile> playersBefore = store().players();

    content().onOpenMatch(finished);
    EXPECT_EQ(text("winnerTitle"), QStringLiteral("Winner: Cleo"));
    // A QPointer turns null when its object is destroyed, which lets the end of the test check
    // that the old screen is really gone.
    QPointer<DesktopMatchResultsView> results = shownResults();
    clickButton("playAgainButton");

    // The stored finished match and the new one. The new match comes first in the list, the
    // finished one last.
    ASSERT_EQ(store().matches().size(), 2u);
    const MatchStateSnapshot& next = store().matches().front();
    EXPECT_NE(next.id, finished.id);
    EXPECT_EQ(next.rules, finished.rules);
    EXPECT_EQ(next.orderedPlayerIds, finished.orderedPlayerIds);
    EXPECT_EQ(next.status, MatchStatus::inProgress);
    EXPECT_FALSE(next.tournamentId.has_value());
    EXPECT_FALSE(next.tournamentMatchId.has_value());
    // The deleted player plays again as the match knew him, and is not stored again.
    EXPECT_EQ(next.participants.at(test::testId(3)).displayName, "Cleo");
    EXPECT_EQ(next.participants.at(test::testId(3)).colorHex, finished.participants.at(test::testId(3)).colorHex);
    EXPECT_EQ(store().players(), playersBefore);
    // The finished match is kept as it was.
    EXPECT_EQ(store().matches().back(), finished);

    // Straight to the new match, live, without the sidebar in between.
    EXPECT_EQ(content().mainArea(), Area::liveMatch);
    ASSERT_TRUE(content().activeGameplayMatch().has_value());
    EXPECT_EQ(*content().activeGameplayMatch(), next);
    EXPECT_FALSE(content().completedResultMatch().has_value());
    EXPECT_FALSE(content().sidebar()->isVisible());
    // The live screen plays the new match from its start: nothing to undo yet.
    QApplication::processEvents();
    auto* live = qobject_cast<DesktopLiveGameplayView*>(content().liveScreen());
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(live->state(), next);
    EXPECT_FALSE(live->undoButton()->isEnabled());
    EXPECT_FALSE(live->redoButton()->isEnabled());
    EXPECT_FALSE(live->manager().canUndo());
    // processEvents does not carry out deferred deletions, so they are sent explicitly before
    // checking that the old screen has been deleted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(results.isNull());
}

TEST_F(ResultsScreen, EachPlayAgainCreatesOneMatchAndAReplacedScreenIsIgnored)
{
    content().onOpenMatch(finishedMatch(1));
    QPointer<DesktopMatchResultsView> first = shownResults();
    MatchStateSnapshot other = finishedMatch(2, 5);
    // finishedMatch gives the same id each time; a different one is needed to tell which result is
    // on show.
    other.id = test::testId(95);
    content().onOpenMatch(other);
    // No events have been processed since the second match was opened, so the old screen still
    // exists beside the new one and its buttons can be pressed.
    ASSERT_NE(content().resultsScreen(), first.data());
    ASSERT_TRUE(first);

    // The replaced screen still answers its button (it is on its way out), but the root
    // view no longer listens to it: the result on show stays.
    first->findChild<QPushButton*>(QStringLiteral("playAgainButton"))->click();
    first->findChild<QPushButton*>(QStringLiteral("returnHomeButton"))->click();
    EXPECT_EQ(content().mainArea(), Area::results);
    EXPECT_EQ(content().completedResultMatch()->id, test::testId(95));
    EXPECT_FALSE(content().activeGameplayMatch().has_value());
    // This one match was stored by the replaced screen's own Play Again button. Opening results
    // stores nothing, and the root view ignored the button, so no match became active.
    EXPECT_EQ(store().matches().size(), 1u);

    // The new screen shows once the event loop has run.
    QApplication::processEvents();
    clickButton("playAgainButton");
    // One more from the new screen, two in total, and this time the root view makes the newest
    // match the active one.
    EXPECT_EQ(store().matches().size(), 2u);
    EXPECT_EQ(content().activeGameplayMatch()->id, store().matches().front().id);
}

// The section is set once before the result opens and once while it is shown; neither choice may
// decide where Return Home leads.
TEST_F(ResultsScreen, ReturnHomeLandsOnHomeWhateverSectionWasSelected)
{
    for (const DesktopSection section : {DesktopSection::statistics, DesktopSection::settings, DesktopSection::home}) {
        state().setSelectedSection(section);
        content().onOpenMatch(finishedMatch(1));
        // Chosen while the result fills the window: still home afterwards.
        state().setSelectedSection(DesktopSection::history);
        clickButton("returnHomeButton");
        EXPECT_EQ(content().mainArea(), Area::sections);
        EXPECT_EQ(state().selectedSection(), DesktopSection::home);
        EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::home));
        // Home is the first row, so the sidebar's highlight has to move together with the section.
        EXPECT_EQ(content().sidebar()->currentRow(), 0);
        EXPECT_FALSE(content().completedResultMatch().has_value());
        // Showing a result and leaving it must not write the match to the store.
        EXPECT_TRUE(store().matches().empty());
    }
}

// Pictures to look at: <build>/tests/results-screen-dark.png (Russian) and -light.png (English).
TEST_F(ResultsScreen, SavesPicturesInBothThemes)
{
    // Opened once, before the loop: the same screen has to follow both changes of theme and
    // language.
    content().onOpenMatch(finishedMatch(1, 12));
    for (const auto& [theme, name] :
         {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        setTheme(theme);
        setLanguage(theme == AppThemePreference::dark ? AppLanguageCode::ru : AppLanguageCode::en);
        // Lets pending updates from the theme and language change run before the window is
        // grabbed.
        QApplication::processEvents();
        const QImage picture = app().window()->grab().toImage();
        const QString path =
            QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("results-screen-%1.png").arg(QLatin1String(name)));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const AppPalette expected = theme == AppThemePreference::dark ? AppPalette::dark() : AppPalette::light();
        // A point 10 pixels in from the bottom right corner, where only the window background is
        // expected. It is measured on the image itself, so it also fits a picture grabbed at a
        // higher pixel ratio.
        const QPoint corner(picture.width() - 10, picture.height() - 10);
        EXPECT_EQ(QColor(picture.pixel(corner)), expected.primaryBackground) << name;
    }
}

} // namespace
} // namespace oxbeam::testing
