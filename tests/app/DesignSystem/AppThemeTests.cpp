#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/AppTheme.h"
#include "DesignSystem/SystemColorScheme.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWidget>

namespace oxbeam {
namespace {

TEST(AppTheme, PreferenceChoosesPaletteAndScheme)
{
    struct Case {
        AppThemePreference preference;
        ColorScheme system;
        ColorScheme expected;
    };
    const Case cases[] = {
        {AppThemePreference::dark, ColorScheme::dark, ColorScheme::dark},
        {AppThemePreference::dark, ColorScheme::light, ColorScheme::dark},
        {AppThemePreference::light, ColorScheme::dark, ColorScheme::light},
        {AppThemePreference::light, ColorScheme::light, ColorScheme::light},
        {AppThemePreference::system, ColorScheme::dark, ColorScheme::dark},
        {AppThemePreference::system, ColorScheme::light, ColorScheme::light},
    };
    for (const Case& c : cases) {
        const AppTheme theme = AppTheme::resolve(c.preference, c.system);
        EXPECT_EQ(theme.colorScheme, c.expected);
        EXPECT_EQ(theme.palette, c.expected == ColorScheme::dark ? AppPalette::dark() : AppPalette::light());
    }
}

TEST(AppTheme, AppliedToAWindowItColoursControlsAndScreens)
{
    QWidget window;
    auto* child = new QWidget(&window);
    applyTheme(&window, AppTheme::resolve(AppThemePreference::light, ColorScheme::dark));
    EXPECT_EQ(appPalette(child), AppPalette::light());
    EXPECT_EQ(child->palette().color(QPalette::Window), AppPalette::light().primaryBackground);
    EXPECT_EQ(child->palette().color(QPalette::WindowText), AppPalette::light().primaryText);
    EXPECT_EQ(child->palette().color(QPalette::Highlight), AppPalette::light().accent);

    applyTheme(&window, AppTheme::resolve(AppThemePreference::dark, ColorScheme::light));
    EXPECT_EQ(appPalette(child), AppPalette::dark());
    EXPECT_EQ(child->palette().color(QPalette::Window), AppPalette::dark().primaryBackground);
}

TEST(SystemColorScheme, ReadsDarkWhenTheTextIsLighterThanTheWindow)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    EXPECT_EQ(SystemColorScheme::fromPalette(dark), ColorScheme::dark);

    QPalette light;
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, QColor(0, 0, 0));
    EXPECT_EQ(SystemColorScheme::fromPalette(light), ColorScheme::light);
}

TEST(SystemColorScheme, FollowsTheDesktopPaletteAndIgnoresOurWindowPalettes)
{
    const QPalette original = QGuiApplication::palette();
    SystemColorScheme scheme;
    QSignalSpy changes(&scheme, &SystemColorScheme::changed);

    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(20, 20, 20));
    dark.setColor(QPalette::WindowText, QColor(250, 250, 250));
    QGuiApplication::setPalette(dark); // what a desktop switching to dark does
    EXPECT_EQ(scheme.current(), ColorScheme::dark);

    // Painting our own window light must not count as the desktop turning light.
    QWidget window;
    applyTheme(&window, AppTheme::resolve(AppThemePreference::light, ColorScheme::dark));
    EXPECT_EQ(scheme.current(), ColorScheme::dark);

    QPalette light = original;
    light.setColor(QPalette::Window, QColor(245, 245, 245));
    light.setColor(QPalette::WindowText, QColor(10, 10, 10));
    QGuiApplication::setPalette(light);
    EXPECT_EQ(scheme.current(), ColorScheme::light);
    EXPECT_EQ(changes.count(), 2);

    QGuiApplication::setPalette(original);
}

TEST(SystemColorScheme, AnOverrideWinsUntilCleared)
{
    SystemColorScheme scheme;
    const ColorScheme desktop = scheme.current();
    const ColorScheme other = desktop == ColorScheme::dark ? ColorScheme::light : ColorScheme::dark;
    QSignalSpy changes(&scheme, &SystemColorScheme::changed);
    scheme.setOverride(other);
    EXPECT_EQ(scheme.current(), other);
    scheme.setOverride(std::nullopt);
    EXPECT_EQ(scheme.current(), desktop);
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
} // namespace oxbeam
