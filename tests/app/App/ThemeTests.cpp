/*
 * Checks that a theme choice reaches the places where colour is seen: the context, child widgets,
 * Qt's own palettes, the New Game sheet, menus, dialogs and tooltips. The tests set a preference,
 * and where needed an override of the desktop's scheme, then compare with the dark or light
 * AppPalette. Some read palette values, while one grabs real pictures and counts pixels, since a
 * right palette does not prove that the style paints with it.
 */
#include "ShellFixture.h"

#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/SystemColorScheme.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

namespace oxbeam::testing {
namespace {

class WindowTheme : public ShellFixture {};

TEST_F(WindowTheme, FollowsTheSettingAndForSystemTheDesktop)
{
    // A row pairs the stored preference with the desktop's scheme. Dark on a light desktop expects
    // dark, as the preference wins; system on a dark desktop expects dark, as the desktop decides.
    struct Case {
        AppThemePreference preference;
        ColorScheme desktop;
        ColorScheme expected;
    };
    const Case cases[] = {
        {AppThemePreference::dark, ColorScheme::light, ColorScheme::dark},
        {AppThemePreference::light, ColorScheme::dark, ColorScheme::light},
        {AppThemePreference::system, ColorScheme::dark, ColorScheme::dark},
        {AppThemePreference::system, ColorScheme::light, ColorScheme::light},
    };
    for (const Case& c : cases) {
        // The override makes the result independent of the machine's own scheme. From the second
        // row to the third the desktop stays dark, so the preference alone must turn the window
        // from light to dark.
        content().systemColorScheme().setOverride(c.desktop);
        setTheme(c.preference);
        const AppPalette& expected = c.expected == ColorScheme::dark ? AppPalette::dark() : AppPalette::light();
        EXPECT_EQ(context().theme().colorScheme, c.expected);
        EXPECT_EQ(context().palette(), expected);
        EXPECT_EQ(appPalette(content().sidebar()), expected);
        EXPECT_EQ(app().window()->palette().color(QPalette::Window), expected.primaryBackground);
    }
}

TEST_F(WindowTheme, SystemThemeChangesWithTheDesktop)
{
    setTheme(AppThemePreference::system);
    content().systemColorScheme().setOverride(ColorScheme::light);
    EXPECT_EQ(context().palette(), AppPalette::light());
    // The preference is not set again here: the desktop's change alone has to repaint the window.
    content().systemColorScheme().setOverride(ColorScheme::dark);
    EXPECT_EQ(context().palette(), AppPalette::dark());
    EXPECT_EQ(app().window()->palette().color(QPalette::Window), AppPalette::dark().primaryBackground);
}

TEST_F(WindowTheme, TheSheetTakesTheWindowsTheme)
{
    setTheme(AppThemePreference::light);
    state().setShowNewGameSetup(true);
    ASSERT_NE(content().newGameSheet(), nullptr);
    EXPECT_EQ(appPalette(content().newGameSheet()), AppPalette::light());
    // The sheet is still open, so a palette given to it once when it was built would not be
    // enough.
    setTheme(AppThemePreference::dark);
    EXPECT_EQ(appPalette(content().newGameSheet()), AppPalette::dark());
    EXPECT_EQ(content().newGameSheet()->palette().color(QPalette::Window), AppPalette::dark().primaryBackground);
    content().newGameSheet()->reject();
}

QString picturePath(const QString& name)
{
    return QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(name);
}

// How many pixels of a picture have exactly this colour.
int pixelsOf(const QImage& picture, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // The comparison adds 1 or 0. QColor built from a pixel value drops its alpha, so colours
        // are compared as opaque ones.
        for (int x = 0; x < picture.width(); ++x) count += QColor(picture.pixel(x, y)) == colour;
    }
    return count;
}

// Pictures to look at: <build>/tests/theme-dark-menu.png, -about.png and -line-edit.png.
TEST_F(WindowTheme, MenusDialogsAndStyleSheetedFieldsTakeTheDarkTheme)
{
    setTheme(AppThemePreference::dark);
    const AppPalette& dark = AppPalette::dark();

    QMenu* file = nullptr;
    for (QAction* entry : app().window()->menuBar()->actions()) {
        // An ampersand in a menu title marks its keyboard mnemonic, so "&File" has to match
        // "File". The text is a copy, and the action keeps its ampersand.
        if (entry->menu() && entry->text().remove(u'&') == QLatin1String("File")) file = entry->menu();
    }
    ASSERT_NE(file, nullptr);
    // popup() returns at once, unlike exec(), so the test can wait for the menu to show and then
    // grab it.
    file->popup(app().window()->mapToGlobal(QPoint(10, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    const QImage menu = file->grab().toImage();
    file->hide();
    EXPECT_TRUE(menu.save(picturePath(QStringLiteral("theme-dark-menu.png"))));

    app().aboutAction()->trigger();
    auto* about = app().window()->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    const QImage aboutPicture = about->grab().toImage();
    about->close();
    EXPECT_TRUE(aboutPicture.save(picturePath(QStringLiteral("theme-dark-about.png"))));

    // A screen's field with a sheet that sets only its corners.
    auto* field = new QLineEdit(content().currentSectionScreen());
    // A style sheet makes Qt paint the field through its style sheet style. As this one names no
    // colours, the dark ones must still arrive from the theme.
    field->setStyleSheet(QStringLiteral("border-radius: 6px;"));
    field->setText(QStringLiteral("Velmira"));
    field->setGeometry(20, 20, 200, 32);
    field->show();
    QApplication::processEvents();
    const QImage fieldPicture = field->grab().toImage();
    EXPECT_TRUE(fieldPicture.save(picturePath(QStringLiteral("theme-dark-line-edit.png"))));

    // The About box and the field show our colours exactly; Fusion fills a menu with the
    // base colour lightened by 8 %.
    struct Case {
        const char* what;
        // A reference, so the pictures must outlive the rows; they are locals of the same test.
        const QImage& picture;
        QColor background;
    };
    // Going through rgb() rounds the lightened colour to 8 bits per channel, as a colour read from
    // a pixel is. Without it QColor's finer channel values could differ and the equality fail.
    for (const Case& c : {Case{"menu", menu, QColor(dark.secondaryBackground.lighter(108).rgb())},
                          Case{"about box", aboutPicture, dark.primaryBackground},
                          Case{"line edit", fieldPicture, dark.secondaryBackground}}) {
        // Samples the middle column near the bottom edge, away from the text: a picture of 200 by
        // 32 is read at (100, 28).
        const QColor middle(c.picture.pixel(c.picture.width() / 2, c.picture.height() - 4));
        EXPECT_EQ(middle, c.background) << c.what;
        EXPECT_LT(middle.lightness(), 60) << c.what;
        // Most of it is the background, and some of it is our text colour.
        EXPECT_GT(pixelsOf(c.picture, c.background), c.picture.width() * c.picture.height() / 2) << c.what;
        // Glyph edges blend with the background, so just one pixel of the pure text colour is
        // asked for.
        EXPECT_GT(pixelsOf(c.picture, dark.primaryText), 0) << c.what;
    }
}

TEST_F(WindowTheme, ADesktopThemeChangeKeepsOurTooltips)
{
    setTheme(AppThemePreference::dark);
    QToolTip::setPalette(QPalette(Qt::white)); // what Qt does on a desktop theme change
    QEvent change(QEvent::ThemeChange);
    // sendEvent() delivers at once and leaves ownership here, so a local event will do. Processing
    // events afterwards lets work that the handler has queued run too.
    QCoreApplication::sendEvent(app().window(), &change);
    QApplication::processEvents();
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), AppPalette::dark().elevatedCard);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), AppPalette::dark().primaryBackground);
}

} // namespace
} // namespace oxbeam::testing
