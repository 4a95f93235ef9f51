/*
 * Renders the live screen in several states and saves each as a PNG in the test's build directory,
 * to be judged by eye. Each test opens a match, enters a few darts so that there is something to
 * see, lets Qt process its events and then grabs the screen. The automatic checks cover little:
 * that saving worked, that the screen fits its smallest size, and that one background pixel has
 * the theme's colour.
 */
#include "LiveFixture.h"

#include <QDir>
#include <QImage>

namespace oxbeam::testing {
namespace {

using LivePictures = LiveFixture;

// Pictures to look at: <build>/tests/live-<dartboard|grid>-<dark|light>.png, and a cricket one.
TEST_F(LivePictures, SavesTheScreenInBothInputModesAndBothThemes)
{
    PlayerProfile robo = bot(3, "Robo", BotDifficulty::club);
    // The bot comes third, and the two darts below leave Ann's visit open, so it stays her turn in
    // all four pictures.
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), person(2, "Ben"), robo}), std::chrono::hours{1});
    throwAt(20, DartMultiplier::triple);
    throwAt(19, DartMultiplier::single);
    for (const auto& [preference, themeName] :
         {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        const AppTheme theme = AppTheme::resolve(preference, ColorScheme::dark);
        applyTheme(screen.get(), theme);
        context->setTheme(theme);
        for (const bool board : {true, false}) {
            // Tab toggles the input mode, so it is pressed only when the mode differs. The second
            // theme starts in the grid, where the first one ended.
            if (screen->useDartboard() != board) key(Qt::Key_Tab);
            // Index 2 is the treble, so the grid pictures show a multiplier other than the single.
            if (!board) chooseMultiplier(2);
            // Lets pending layout and style changes take effect before the screen is measured and
            // grabbed.
            QApplication::processEvents();
            // The window's smallest content still holds the screen.
            EXPECT_LE(screen->minimumSizeHint().width(), 960);
            EXPECT_LE(screen->minimumSizeHint().height(), 660);
            const QImage picture = screen->grab().toImage();
            const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR))
                                     .filePath(QStringLiteral("live-%1-%2.png")
                                                   .arg(QLatin1String(board ? "dartboard" : "grid"),
                                                        QLatin1String(themeName)));
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            // The frame around the cards is the theme's background.
            EXPECT_EQ(QColor(picture.pixel(4, picture.height() - 4)), theme.palette.primaryBackground) << themeName;
        }
    }
}

TEST_F(LivePictures, SavesTheGridAtTheWindowsSmallestSize)
{
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), bot(2, "Robo", BotDifficulty::pro)}), std::chrono::hours{1});
    // The preset enters Ann's whole visit at once and passes the turn to Robo.
    clickPreset(140);
    key(Qt::Key_Tab);
    // These darts go straight to the screen, not through the input controls, and leave Robo's
    // visit open after two.
    for (int i = 0; i < 2; ++i) screen->handleDart(DartHit{ids.next(), 20, DartMultiplier::triple});
    screen->resize(960, 660);
    QApplication::processEvents();
    // A widget cannot be resized below its minimum, so the exact size shows that the content
    // allows it.
    EXPECT_EQ(screen->size(), QSize(960, 660));
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("live-grid-small-dark.png"));
    EXPECT_TRUE(screen->grab().toImage().save(path)) << path.toStdString();
}

TEST_F(LivePictures, SavesACricketMatchWithItsMarksTable)
{
    open(newMatch(rules(GameMode::cricket), {person(1, "Ann"), person(2, "Ben")}));
    // A treble and a double put a closed number and a half-done one into the same table.
    throwAt(20, DartMultiplier::triple);
    throwAt(19, DartMultiplier::double_);
    QApplication::processEvents();
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("live-cricket-dark.png"));
    EXPECT_TRUE(screen->grab().toImage().save(path)) << path.toStdString();
}

} // namespace
} // namespace oxbeam::testing
