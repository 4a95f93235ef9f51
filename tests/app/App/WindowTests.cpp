/*
 * Checks the main window as a user meets it: its size and title, the File and Help menus, keyboard
 * shortcuts, the About box, and the update check from the menu and at launch. Commands are
 * triggered through their actions or by key presses, and the effect is read from the shared state,
 * the content view and the updater. Update checks go on in the event loop after the command
 * returns, so the tests look at the running state first and then wait for the end. The last test
 * saves pictures and checks a pixel of each.
 */
#include "ShellFixture.h"

#include "DesignSystem/AppPalette.h"
#include "DesignSystem/SystemColorScheme.h"
#include "Services/MacAppUpdater.h"
#include "core/Models/TestRecords.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

namespace oxbeam::testing {
namespace {

// Gives the actions of the first menu with this title, compared without the mnemonic's ampersand.
// The list is empty when no menu matches, so callers must check before they take its first or last
// entry.
QList<QAction*> menuActions(QMainWindow& window, const QString& title)
{
    for (QAction* entry : window.menuBar()->actions()) {
        if (entry->menu() && entry->text().remove(u'&') == title) return entry->menu()->actions();
    }
    return {};
}

using Window = ShellFixture;

TEST_F(Window, OpensTitledAtItsDefaultSizeWithAMinimumForTheContent)
{
    QMainWindow& window = *app().window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmira — Oxbeam"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.centralWidget(), app().contentView());
    // The default size, like the minimum, is the content's: the menu bar comes on top of it.
    EXPECT_EQ(content().size(), QSize(1240, 800));
    EXPECT_EQ(window.width(), 1240);
    // The 800 belongs to the content, so the menu bar's height is added, whatever the style makes
    // it.
    EXPECT_EQ(window.height(), 800 + window.menuBar()->height());
    EXPECT_EQ(content().minimumSize(), QSize(960, 660));
    EXPECT_FALSE(content().minimumSize().isNull());
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so the content does not stop the window
    // from growing.
    EXPECT_EQ(content().maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(Window, StartsOnHomeWithTheSheetClosedAndTheDataFolderUsed)
{
    EXPECT_EQ(state().selectedSection(), DesktopSection::home);
    EXPECT_FALSE(state().showNewGameSetup());
    EXPECT_EQ(content().mainArea(), ContentView::MainArea::sections);
    EXPECT_EQ(app().dataFolder(), folder.filePath(QStringLiteral("data")));
    EXPECT_TRUE(QDir(app().dataFolder()).exists());
}

TEST_F(Window, FileMenuHasNewGameWithCtrlNAndQuit)
{
    const QList<QAction*> file = menuActions(*app().window(), QStringLiteral("File"));
    ASSERT_FALSE(file.isEmpty());
    // Just the first and the last entry are fixed by this test; entries between them may change
    // freely.
    EXPECT_EQ(file.first(), app().newGameAction());
    EXPECT_EQ(app().newGameAction()->text(), QStringLiteral("Новая игра"));
    EXPECT_EQ(app().newGameAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(file.last(), app().quitAction());
    EXPECT_EQ(app().quitAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

TEST_F(Window, CtrlQClosesTheWindow)
{
    // Qt matches window shortcuts against the active window, so a key pressed before activation
    // could be lost.
    QApplication::setActiveWindow(app().window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app().window()));
    QTest::keyClick(app().window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(app().window()->isVisible());
}

TEST_F(Window, HelpMenuHasTheUpdateCheckRightAfterAbout)
{
    const QList<QAction*> help = menuActions(*app().window(), QStringLiteral("Help"));
    const auto about = help.indexOf(app().aboutAction());
    // indexOf() gives -1 for a missing action. Without this check the lookup below would read
    // entry 0 and compare the wrong one. The next check keeps the index inside the list when About
    // is last.
    ASSERT_GE(about, 0);
    ASSERT_LT(about + 1, help.size());
    EXPECT_EQ(help[about + 1], app().checkForUpdatesAction());
    EXPECT_EQ(app().checkForUpdatesAction()->text(), QStringLiteral("Проверить обновления..."));
    EXPECT_TRUE(app().checkForUpdatesAction()->shortcut().isEmpty());
}

TEST_F(Window, AboutShowsTheNameAndVersion)
{
    // The box is looked for after trigger() has returned, so About must open it without blocking;
    // a call to exec() would hold the test here.
    app().aboutAction()->trigger();
    auto* box = app().window()->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("Oxbeam"));
    EXPECT_TRUE(box->informativeText().contains(app().updater()->currentVersion()));
    EXPECT_TRUE(box->informativeText().contains(QString::number(app().updater()->currentBuildNumber())));
    box->close();
}

TEST_F(Window, CtrlNOpensTheNewGameSheetEvenOverALiveMatch)
{
    content().onStartMatch(test::testSnapshot({test::testId(1), test::testId(2)}));
    ASSERT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
    QApplication::setActiveWindow(app().window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app().window()));
    QTest::keyClick(app().window(), Qt::Key_N, Qt::ControlModifier);
    // The flag in the state and the sheet on screen are checked apart, since one could change
    // without the other.
    EXPECT_TRUE(state().showNewGameSetup());
    ASSERT_NE(content().newGameSheet(), nullptr);
    EXPECT_TRUE(content().newGameSheet()->isVisible());
    EXPECT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
    // Rejecting the sheet must also clear the flag in the state, or the state would still call for
    // a sheet that is gone. The live match has to stay through both steps.
    content().newGameSheet()->reject();
    EXPECT_FALSE(state().showNewGameSetup());
    EXPECT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
}

TEST_F(Window, UpdateCheckCommandSelectsSettingsAndSpeaks)
{
    // The manifest address is a closed local port: the check fails quickly and says so.
    app().checkForUpdatesAction()->trigger();
    EXPECT_EQ(state().selectedSection(), DesktopSection::settings);
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::settings));
    // The limit is 30 seconds, but the wait ends as soon as the check does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().updater()->isChecking(); }, 30'000));
    // The rest of the message depends on the network error, so just its fixed beginning is
    // compared.
    EXPECT_TRUE(app().updater()->statusMessage().startsWith(QStringLiteral("Не удалось проверить обновления: ")));
}

TEST_F(Window, UpdateCheckOverALiveMatchLeavesItOnScreen)
{
    // Starting from history makes the move to settings visible; it happens under the live match,
    // whose area stays in front until onExit().
    state().setSelectedSection(DesktopSection::history);
    content().onStartMatch(test::testSnapshot({test::testId(1)}));
    app().checkForUpdatesAction()->trigger();
    EXPECT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
    EXPECT_EQ(state().selectedSection(), DesktopSection::settings);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().updater()->isChecking(); }, 30'000));
    // Leaving the match uncovers the section that was chosen beneath it: settings, not history.
    content().onExit();
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::settings));
}

TEST_F(Window, UpdateCheckAgainWhileOneRunsSelectsSettingsAndStartsNothing)
{
    app().checkForUpdatesAction()->trigger();
    // Holds because the event loop has not turned since the trigger, so the check cannot have
    // finished yet.
    ASSERT_TRUE(app().updater()->isChecking());
    EXPECT_EQ(app().updater()->statusMessage(), QStringLiteral("Проверка обновлений..."));
    // Moves away from settings, so that the second command has a selection to change. The
    // unchanged message then shows that the running check was left alone.
    state().setSelectedSection(DesktopSection::home);
    app().checkForUpdatesAction()->trigger();
    EXPECT_EQ(state().selectedSection(), DesktopSection::settings);
    EXPECT_EQ(app().updater()->statusMessage(), QStringLiteral("Проверка обновлений..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().updater()->isChecking(); }, 30'000));
}

TEST_F(Window, WithTheLaunchCheckOffNothingIsAskedAtStartUp)
{
    // Waiting for the launch task gives the following checks their meaning: before it has run, an
    // idle updater would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().hasRunLaunchTask(); }, 30'000));
    EXPECT_FALSE(app().updater()->isChecking());
    EXPECT_TRUE(app().updater()->statusMessage().isEmpty());
}

TEST_F(Window, WithTheLaunchCheckOnOneSilentCheckRunsAfterTheWindowShows)
{
    // Written before app() is first used, so the launch finds the setting on.
    updaterSettings->setValue(MacAppUpdater::autoCheckOnLaunchKey, true);
    app();
    // Not before the window has shown and the event loop has turned.
    EXPECT_FALSE(content().hasRunLaunchTask());
    EXPECT_FALSE(app().updater()->isChecking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().hasRunLaunchTask(); }, 30'000));
    // The launch task starts the check without waiting for it: the task is marked as run while the
    // check is still going.
    EXPECT_TRUE(app().updater()->isChecking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().updater()->isChecking(); }, 30'000));
    // Silent: the failure leaves no message.
    EXPECT_TRUE(app().updater()->statusMessage().isEmpty());
}

// Pictures of the main window to look at: <build>/tests/app-window-dark.png and -light.png.
TEST_F(Window, SavesPicturesOfTheWindowInDarkAndLight)
{
    for (const auto& [theme, name] : {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        setTheme(theme);
        // Lets pending repaints and layout work from the theme change finish before the window is
        // grabbed.
        QApplication::processEvents();
        const QImage picture = app().window()->grab().toImage();
        // A grab is in device pixels: a window 1240 wide gives a picture 2480 wide at a ratio of
        // 2.
        ASSERT_EQ(picture.size(), app().window()->size() * picture.devicePixelRatio());
        const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR))
                                 .filePath(QStringLiteral("app-window-%1.png").arg(QLatin1String(name)));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const AppPalette expected = theme == AppThemePreference::dark ? AppPalette::dark() : AppPalette::light();
        // Bottom right: the section screen's background.
        const QPoint corner(picture.width() - 10, picture.height() - 10);
        // Reads 10 device pixels in from both edges, clear of the window's border.
        EXPECT_EQ(QColor(picture.pixel(corner)), expected.primaryBackground) << name;
    }
}

} // namespace
} // namespace oxbeam::testing
