#include "ShellFixture.h"

#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/SystemColorScheme.h"

#include <QMainWindow>

namespace oxbeam::testing {
namespace {

class WindowTheme : public ShellFixture {};

TEST_F(WindowTheme, FollowsTheSettingAndForSystemTheDesktop)
{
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
    setTheme(AppThemePreference::dark);
    EXPECT_EQ(appPalette(content().newGameSheet()), AppPalette::dark());
    EXPECT_EQ(content().newGameSheet()->palette().color(QPalette::Window), AppPalette::dark().primaryBackground);
    content().newGameSheet()->reject();
}

} // namespace
} // namespace oxbeam::testing
