#include "DesignSystem/SystemColorScheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace oxbeam {

SystemColorScheme::SystemColorScheme(QObject* parent) : QObject(parent)
{
    current_ = read();
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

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
    const int window = palette.color(QPalette::Active, QPalette::Window).lightness();
    const int text = palette.color(QPalette::Active, QPalette::WindowText).lightness();
    return text > window ? ColorScheme::dark : ColorScheme::light;
}

bool SystemColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application, this sees every object's events; the palette and theme
    // changes are what matter, wherever they are delivered.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

ColorScheme SystemColorScheme::read() const
{
    if (override_) return *override_;
    // The application palette is never set by us, so it is still the platform's.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return fromPalette(QGuiApplication::palette());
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
