/*
 * Draws the setup sheet in several states and saves it as PNG files in the build directory, for a
 * person to look at. One test opens its sheets through the root view, once for each pairing of two
 * themes and two modes; the other opens the fixture's own sheet and unfolds the bulk editor.
 * Beyond size, one background pixel and a successful save, nothing about the look is checked.
 */
#include "SetupFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace oxbeam::testing {
namespace {

using SetupPictures = SetupFixture;

// Pictures to look at: <build>/tests/setup-sheet-<mode>-<theme>.png, the dark ones in
// Russian, the light ones in English.
TEST_F(SetupPictures, OfTheSheetWithX01AndKillerOptionsInBothThemes)
{
    // Only the first two of these are preselected, so a bot and a long name show up as unchosen
    // rows.
    std::vector<PlayerProfile> players{storedPlayer(1, "Anna"), storedPlayer(2, "Ben"),
                                       storedPlayer(3, "Bot (~95)", true, BotDifficulty::master),
                                       storedPlayer(4, "Clara Schumann-Wieck")};
    store().setPlayers(players);
    for (const auto& [theme, themeName] :
         {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        setTheme(theme);
        setLanguage(theme == AppThemePreference::dark ? AppLanguageCode::ru : AppLanguageCode::en);
        for (const auto& [mode, modeName] : {std::pair{GameMode::x01, "x01"}, std::pair{GameMode::killer, "killer"}}) {
            content().onNewGame(mode);
            QDialog* sheet = content().newGameSheet();
            ASSERT_NE(sheet, nullptr);
            QApplication::processEvents();
            const QImage picture = sheet->grab().toImage();
            // The picture is in device pixels: at a ratio of 2 the sheet's 760 by 520 becomes 1520
            // by 1040.
            ASSERT_EQ(picture.size(), QSize(760, 520) * picture.devicePixelRatio());
            const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR))
                                     .filePath(QStringLiteral("setup-sheet-%1-%2.png")
                                                   .arg(QLatin1String(modeName), QLatin1String(themeName)));
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            const AppPalette expected = theme == AppThemePreference::dark ? AppPalette::dark() : AppPalette::light();
            EXPECT_EQ(QColor(picture.pixel(2, picture.height() / 2)), expected.primaryBackground);
            // Closes this sheet, so that the next round gets a new one for its own mode and theme.
            sheet->reject();
        }
    }
}

// The bulk editor open, with a name typed: <build>/tests/setup-sheet-bulk.png.
TEST_F(SetupPictures, OfTheSheetWithTheBulkEditorOpen)
{
    setLanguage(AppLanguageCode::en);
    openSheet(GameMode::x01);
    click("bulkButton");
    type("bulkEditor", QStringLiteral("Anna\nBen"));
    QApplication::processEvents();
    const QImage picture = sheet().grab().toImage();
    EXPECT_TRUE(picture.save(QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("setup-sheet-bulk.png"))));
}

} // namespace
} // namespace oxbeam::testing
