/*
 * Checks how a preference and the desktop's scheme become one theme, how that theme reaches
 * widgets and the application palette, and how the desktop's scheme is detected. Detection is fed
 * through replaceable sources, so a test can change the platform's palette and then send the
 * theme-change event a desktop would cause. The application palette is shared by the whole
 * process, so tests that alter it for their checks save it first and put it back at the end.
 */
#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/AppTheme.h"
#include "DesignSystem/SystemColorScheme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QToolTip>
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
    // An explicit preference ignores the desktop, while the system preference passes it through:
    // light with a dark desktop gives light, system with a dark desktop gives dark.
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
    // The desktop scheme is the opposite of the preference, so a theme that followed the desktop
    // by mistake would fail the checks below.
    applyTheme(&window, AppTheme::resolve(AppThemePreference::light, ColorScheme::dark));
    EXPECT_EQ(appPalette(child), AppPalette::light());
    // The child was given no palette of its own; it shows the window's colours through Qt's
    // palette inheritance.
    EXPECT_EQ(child->palette().color(QPalette::Window), AppPalette::light().primaryBackground);
    EXPECT_EQ(child->palette().color(QPalette::WindowText), AppPalette::light().primaryText);
    EXPECT_EQ(child->palette().color(QPalette::Highlight), AppPalette::light().accent);

    // A second theme must replace the first completely, both in the app's own palette lookup and
    // in Qt's.
    applyTheme(&window, AppTheme::resolve(AppThemePreference::dark, ColorScheme::light));
    EXPECT_EQ(appPalette(child), AppPalette::dark());
    EXPECT_EQ(child->palette().color(QPalette::Window), AppPalette::dark().primaryBackground);
}

TEST(AppTheme, IsTheApplicationPaletteSoMenusDialogsAndTooltipsFollow)
{
    // Saved because the calls below replace the palette for the whole process, and later tests
    // would otherwise start from it.
    const QPalette original = QGuiApplication::palette();
    for (const AppPalette& palette : {AppPalette::dark(), AppPalette::light()}) {
        const AppTheme theme = palette == AppPalette::dark() ? AppTheme::resolve(AppThemePreference::dark, ColorScheme::light)
                                                             : AppTheme::resolve(AppThemePreference::light, ColorScheme::dark);
        // With no window given, the theme goes to the application itself.
        applyTheme(nullptr, theme);
        // The temporary widget has no parent, so its colours can come from nowhere but the
        // application's defaults.
        for (const QPalette& seen : {QApplication::palette(), QToolTip::palette(), QWidget().palette()}) {
            EXPECT_EQ(seen.color(QPalette::Window), palette.primaryBackground);
            EXPECT_EQ(seen.color(QPalette::Base), palette.secondaryBackground);
            EXPECT_EQ(seen.color(QPalette::Text), palette.primaryText);
            EXPECT_EQ(seen.color(QPalette::ToolTipBase), palette.elevatedCard);
        }
    }
    QApplication::setPalette(original);
}

TEST(AppTheme, SelectedTextTakesThePrimaryBackgroundOnTheAccent)
{
    for (const AppPalette& palette : {AppPalette::dark(), AppPalette::light()}) {
        const QPalette qt = qtPalette(palette);
        // Both groups are checked so that a selection keeps its colours when its window loses
        // focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(qt.color(group, QPalette::Highlight), palette.accent);
            EXPECT_EQ(qt.color(group, QPalette::HighlightedText), palette.primaryBackground);
        }
    }
}

TEST(SystemColorScheme, ReadsDarkWhenTheTextIsLighterThanTheWindow)
{
    QPalette dark;
    // Text at 240 on a window at 30 is lighter than its background, which reads as dark; the
    // second palette has 0 on 239 and reads as light.
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    EXPECT_EQ(SystemColorScheme::fromPalette(dark), ColorScheme::dark);

    QPalette light;
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, QColor(0, 0, 0));
    EXPECT_EQ(SystemColorScheme::fromPalette(light), ColorScheme::light);
}

// The platform's palette as a test sets it; no bus, so no portal answers.
struct FakePlatform {
    // Left empty, it stands for a platform that offers no palette.
    std::optional<QPalette> palette;

    SystemColorScheme::Sources sources()
    {
        SystemColorScheme::Sources result;
        // No connection was opened under this name, so the object is a disconnected one.
        result.bus = QDBusConnection(QStringLiteral("oxbeam-no-bus"));
        // The lambda reads the member through this, so a later change to the palette is seen at
        // the next read, and this object must outlive the scheme that holds the sources.
        result.platformPalette = [this] { return palette; };
        return result;
    }
};

QPalette platformPalette(QColor window, QColor text)
{
    QPalette result;
    result.setColor(QPalette::Window, window);
    result.setColor(QPalette::WindowText, text);
    return result;
}

void announceThemeChange(QObject* receiver)
{
    // sendEvent delivers synchronously, so an event on the stack is enough.
    QEvent change(QEvent::ThemeChange);
    QCoreApplication::sendEvent(receiver, &change);
}

TEST(SystemColorScheme, FollowsThePlatformPaletteAndNeverOurApplicationPalette)
{
    const QPalette original = QGuiApplication::palette();
    FakePlatform platform;
    platform.palette = platformPalette(QColor(20, 20, 20), QColor(250, 250, 250));
    SystemColorScheme scheme(platform.sources());
    EXPECT_EQ(scheme.current(), ColorScheme::dark);
    // The spies start after construction, so the first reading of the scheme is not counted.
    QSignalSpy changes(&scheme, &SystemColorScheme::changed);
    QSignalSpy rounds(&scheme, &SystemColorScheme::desktopThemeChanged);

    // Our light theme becomes the application palette; the desktop is still dark.
    QWidget window;
    applyTheme(&window, AppTheme::resolve(AppThemePreference::light, ColorScheme::dark));
    announceThemeChange(&window);
    // The re-read is deferred to the event loop; without this turn the checks would run before it.
    QCoreApplication::processEvents();
    EXPECT_EQ(scheme.current(), ColorScheme::dark);

    // The desktop turns light: the change reaches every window, one re-read follows.
    platform.palette = platformPalette(QColor(245, 245, 245), QColor(10, 10, 10));
    // A second window lets one desktop change be announced twice.
    QWidget other;
    announceThemeChange(&window);
    announceThemeChange(&other);
    QCoreApplication::processEvents();
    EXPECT_EQ(scheme.current(), ColorScheme::light);
    EXPECT_EQ(changes.count(), 1);
    // One round came from our own theme change above and one from the desktop's: the two
    // announcements just sent merge into a single round. The scheme itself differed just once,
    // hence one change.
    EXPECT_EQ(rounds.count(), 2);

    // A platform without a palette of its own reads as light.
    platform.palette.reset();
    // A new scheme is built because the empty palette has to be met at the first reading.
    SystemColorScheme bare(platform.sources());
    EXPECT_EQ(bare.current(), ColorScheme::light);

    // Applying the theme to the window also replaced the application palette, so it is restored
    // here.
    QApplication::setPalette(original);
}

TEST(SystemColorScheme, AnOverrideWinsUntilCleared)
{
    FakePlatform platform;
    platform.palette = platformPalette(QColor(245, 245, 245), QColor(10, 10, 10));
    SystemColorScheme scheme(platform.sources());
    const ColorScheme desktop = scheme.current();
    // Taking the opposite of the current scheme makes the override a real change whatever the
    // desktop reads as.
    const ColorScheme other = desktop == ColorScheme::dark ? ColorScheme::light : ColorScheme::dark;
    QSignalSpy changes(&scheme, &SystemColorScheme::changed);
    scheme.setOverride(other);
    EXPECT_EQ(scheme.current(), other);
    scheme.setOverride(std::nullopt);
    EXPECT_EQ(scheme.current(), desktop);
    // One change for setting the override and one for clearing it, since the scheme flips both
    // times.
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
} // namespace oxbeam
