/*
 * Drives ContentView through the callbacks its screens use and checks which area, match and
 * section come out. The matches are built by matchWith and handed over directly, without being
 * stored first. WindowState holds the selected section and the request for the new game sheet,
 * while ContentView holds the live match and the finished one. A live match covers the results,
 * and the results cover the sections, so leaving one uncovers what lies beneath.
 */
#include "ShellFixture.h"

#include "Features/LiveMatch/DesktopLiveGameplayView.h"
#include "core/Models/TestRecords.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>

namespace oxbeam::testing {
namespace {

using Area = ContentView::MainArea;

// Overwrites just the id and status of a test snapshot; a "finished" match from here is otherwise
// the same as one in progress.
MatchStateSnapshot matchWith(std::uint8_t id, MatchStatus status, GameMode mode = GameMode::x01)
{
    MatchStateSnapshot match = test::testSnapshot({test::testId(1), test::testId(2)}, test::testRules(mode));
    match.id = test::testId(id);
    match.status = status;
    return match;
}

class Navigation : public ShellFixture {};

TEST_F(Navigation, HomeCallbacksOpenTheSheetContinueAndSwitchSections)
{
    content().onNewGame(GameMode::cricket);
    EXPECT_EQ(content().setupInitialMode(), GameMode::cricket);
    EXPECT_TRUE(state().showNewGameSetup());
    ASSERT_NE(content().newGameSheet(), nullptr);
    // Rejecting the sheet has to reset the flag in WindowState as well, or the state would still
    // claim an open sheet.
    content().newGameSheet()->reject();
    EXPECT_FALSE(state().showNewGameSetup());
    // The mode is kept for the next sheet, also one opened from the menu.
    EXPECT_EQ(content().setupInitialMode(), GameMode::cricket);
    // No mode counts as a choice too: it replaces the remembered cricket instead of leaving it in
    // place.
    content().onNewGame(std::nullopt);
    EXPECT_EQ(content().setupInitialMode(), std::nullopt);
    content().newGameSheet()->reject();

    content().onOpenTournaments();
    EXPECT_EQ(state().selectedSection(), DesktopSection::tournaments);
    content().onOpenSettings();
    EXPECT_EQ(state().selectedSection(), DesktopSection::settings);

    content().onContinueMatch(matchWith(10, MatchStatus::paused));
    EXPECT_EQ(content().mainArea(), Area::liveMatch);
    EXPECT_EQ(content().activeGameplayMatch()->id, test::testId(10));
}

TEST_F(Navigation, HistoryOpensFinishedMatchesAsResultsAndOthersLive)
{
    struct Case {
        MatchStatus status;
        Area expected;
    };
    for (const Case& c : {Case{MatchStatus::finished, Area::results}, Case{MatchStatus::inProgress, Area::liveMatch},
                          Case{MatchStatus::paused, Area::liveMatch}}) {
        content().onOpenMatch(matchWith(20, c.status));
        EXPECT_EQ(content().mainArea(), c.expected);
        // One callback leaves a live match, the other the results. Calling both brings each case
        // back to the sections before the next round, so the one that does not apply must do no
        // harm.
        content().onExit();
        content().onReturnHome();
        EXPECT_EQ(content().mainArea(), Area::sections);
    }
}

TEST_F(Navigation, FinishingShowsResultsAndReturningHomeSelectsHome)
{
    // Starting from a section other than home makes the later landing on home a real change.
    state().setSelectedSection(DesktopSection::statistics);
    content().onStartMatch(matchWith(30, MatchStatus::inProgress));
    ASSERT_EQ(content().mainArea(), Area::liveMatch);
    EXPECT_FALSE(content().sidebar()->isVisible());

    content().onFinishMatch(matchWith(30, MatchStatus::finished));
    EXPECT_EQ(content().mainArea(), Area::results);
    EXPECT_FALSE(content().activeGameplayMatch().has_value());
    EXPECT_EQ(content().completedResultMatch()->status, MatchStatus::finished);

    content().onReturnHome();
    EXPECT_EQ(content().mainArea(), Area::sections);
    EXPECT_EQ(state().selectedSection(), DesktopSection::home);
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::home));
    EXPECT_EQ(content().sidebar()->currentRow(), 0);
}

TEST_F(Navigation, PlayAgainGoesStraightToTheNewLiveMatch)
{
    content().onOpenMatch(matchWith(40, MatchStatus::finished));
    // Drops the old result, whereas onStartMatch over the results keeps it for the way back.
    content().onPlayAgain(matchWith(41, MatchStatus::inProgress));
    EXPECT_EQ(content().mainArea(), Area::liveMatch);
    EXPECT_FALSE(content().completedResultMatch().has_value());
    EXPECT_EQ(content().activeGameplayMatch()->id, test::testId(41));
    // Leaving it lands on the sections, not back on the old result.
    content().onExit();
    EXPECT_EQ(content().mainArea(), Area::sections);
}

TEST_F(Navigation, ExitReturnsToTheSectionSelectedBeforeOrMeanwhile)
{
    state().setSelectedSection(DesktopSection::history);
    content().onStartMatch(matchWith(50, MatchStatus::inProgress));
    // Chosen while the match fills the window: only remembered.
    state().setSelectedSection(DesktopSection::settings);
    EXPECT_EQ(content().mainArea(), Area::liveMatch);
    content().onExit();
    EXPECT_EQ(content().mainArea(), Area::sections);
    // The section is taken at the moment of leaving: settings, not the history section that was
    // selected when the match began.
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::settings));
}

TEST_F(Navigation, AMatchStartedOverALiveOneGetsAFreshScreen)
{
    content().onStartMatch(matchWith(60, MatchStatus::inProgress));
    QPointer<QWidget> first = content().liveScreen();
    ASSERT_TRUE(first);
    content().onStartMatch(matchWith(61, MatchStatus::inProgress, GameMode::killer));
    QPointer<QWidget> second = content().liveScreen();
    EXPECT_NE(first, second);
    EXPECT_EQ(content().activeGameplayMatch()->id, test::testId(61));
    // Replacing a screen merely schedules the old one for deletion. Delivering that event has to
    // end the first and spare the second.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
    auto* live = qobject_cast<DesktopLiveGameplayView*>(second.data());
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->state().id, test::testId(61));
    // The title is in Russian, a new store's language, and names the second match's mode; the
    // first match was x01.
    EXPECT_TRUE(live->titleLine().startsWith(QStringLiteral("Киллер • ")));
}

TEST_F(Navigation, AMatchStartedOverTheResultsReturnsToThemOnExit)
{
    content().onOpenMatch(matchWith(70, MatchStatus::finished));
    QPointer<QWidget> results = content().resultsScreen();
    content().onStartMatch(matchWith(71, MatchStatus::inProgress));
    EXPECT_EQ(content().mainArea(), Area::liveMatch);
    content().onExit();
    EXPECT_EQ(content().mainArea(), Area::results);
    EXPECT_EQ(content().completedResultMatch()->id, test::testId(70));
    // The results widget is the same object as before the match, so it was kept underneath and not
    // rebuilt.
    EXPECT_EQ(content().resultsScreen(), results);

    // Finishing it instead shows the new result.
    content().onStartMatch(matchWith(72, MatchStatus::inProgress));
    content().onFinishMatch(matchWith(72, MatchStatus::finished));
    EXPECT_EQ(content().completedResultMatch()->id, test::testId(72));
}

TEST_F(Navigation, ASheetRequestWhileOneIsOpenKeepsThatOne)
{
    state().setShowNewGameSetup(true);
    QDialog* sheet = content().newGameSheet();
    ASSERT_NE(sheet, nullptr);
    content().onNewGame(GameMode::shanghai);
    // The second request neither replaces the open sheet nor puts another on top of it.
    EXPECT_EQ(content().newGameSheet(), sheet);
    sheet->reject();
    // No events run between reject() and this check, so the sheet has to be forgotten within the
    // call itself.
    EXPECT_EQ(content().newGameSheet(), nullptr);
    // Asked again at once, a new sheet opens.
    state().setShowNewGameSetup(true);
    // Compared with null and not with the old pointer, because a new sheet may get the address of
    // a deleted one.
    EXPECT_NE(content().newGameSheet(), nullptr);
    content().newGameSheet()->reject();
}

} // namespace
} // namespace oxbeam::testing
