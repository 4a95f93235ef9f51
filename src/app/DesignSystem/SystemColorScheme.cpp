/*
 * Works out whether the desktop is dark or light and tells listeners when the answer changes.
 * read() asks its sources in a fixed order: the override, the portal's preference, the platform
 * palette, and light as the last resort. Portal changes, theme events and a new override all pass
 * through refresh(), which emits changed only when the result differs from current_.
 * desktopThemeChanged is emitted after a theme change even if the scheme stayed the same.
 */
#include "DesignSystem/SystemColorScheme.h"

#include "DesignSystem/PortalColorScheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

// Qt 6.4 has no public way to ask the platform for its palette once the application has
// its own, and no colour-scheme query at all; the platform theme answers both.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>

namespace oxbeam {

SystemColorScheme::SystemColorScheme(QObject* parent) : SystemColorScheme(Sources{}, parent) {}

SystemColorScheme::SystemColorScheme(Sources sources, QObject* parent)
    : QObject(parent), platformPalette_(std::move(sources.platformPalette))
{
    portal_ = new PortalColorScheme(sources.bus ? *sources.bus : QDBusConnection::sessionBus(), this);
    connect(portal_, &PortalColorScheme::changed, this, &SystemColorScheme::refresh);
    // Assigned directly rather than through refresh(), so the first value is set without a signal.
    // portal_ must exist by now, since read() asks it.
    current_ = read();
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

SystemColorScheme::~SystemColorScheme() = default;

ColorScheme SystemColorScheme::current() const
{
    return current_;
}

void SystemColorScheme::setOverride(std::optional<ColorScheme> scheme)
{
    override_ = scheme;
    refresh();
}

ColorScheme SystemColorScheme::fromPalette(const QPalette& palette)
{
    // Only the comparison counts, not how dark either colour is: text at 230 on a window at 40
    // gives dark, and equal values give light.
    const int window = palette.color(QPalette::Active, QPalette::Window).lightness();
    const int text = palette.color(QPalette::Active, QPalette::WindowText).lightness();
    return text > window ? ColorScheme::dark : ColorScheme::light;
}

std::optional<QPalette> SystemColorScheme::platformThemePalette()
{
    // The platform theme belongs to a GUI application; with a plain QCoreApplication or none there
    // is no palette to report.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return std::nullopt;
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const QPalette* palette = theme ? theme->palette(QPlatformTheme::SystemPalette) : nullptr;
    if (!palette) return std::nullopt;
    return *palette;
}

bool SystemColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application, this sees the change as it reaches each window; one
    // read after the whole round is enough.
    if (event->type() == QEvent::ThemeChange && !themeChangePending_) {
        themeChangePending_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the signals go out, so a theme change that arrives while they are
            // handled schedules a read of its own.
            themeChangePending_ = false;
            refresh();
            emit desktopThemeChanged();
        });
    }
    return QObject::eventFilter(watched, event);
}

ColorScheme SystemColorScheme::read() const
{
    if (override_) return *override_;
    if (const auto preference = portal_->preference()) return *preference;
    if (platformPalette_) {
        if (const auto palette = platformPalette_()) return fromPalette(*palette);
    }
    return ColorScheme::light;
}

void SystemColorScheme::refresh()
{
    const ColorScheme next = read();
    if (next == current_) return;
    current_ = next;
    emit changed(next);
}

} // namespace oxbeam
