#include "DesignSystem/AppTheme.h"

#include "DesignSystem/AppPaletteEnvironment.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace oxbeam {

AppTheme AppTheme::resolve(AppThemePreference preference, ColorScheme systemScheme)
{
    ColorScheme scheme = ColorScheme::dark;
    switch (preference) {
    case AppThemePreference::dark: scheme = ColorScheme::dark; break;
    case AppThemePreference::light: scheme = ColorScheme::light; break;
    case AppThemePreference::system: scheme = systemScheme; break;
    }
    return {scheme == ColorScheme::dark ? AppPalette::dark() : AppPalette::light(), scheme};
}

QPalette qtPalette(const AppPalette& p)
{
    QPalette result;
    const auto setAll = [&result](QPalette::ColorRole role, const QColor& color) {
        result.setColor(QPalette::Active, role, color);
        result.setColor(QPalette::Inactive, role, color);
        result.setColor(QPalette::Disabled, role, color);
    };
    setAll(QPalette::Window, p.primaryBackground);
    setAll(QPalette::WindowText, p.primaryText);
    setAll(QPalette::Base, p.secondaryBackground);
    setAll(QPalette::AlternateBase, p.elevatedCard);
    setAll(QPalette::Text, p.primaryText);
    setAll(QPalette::Button, p.elevatedCard);
    setAll(QPalette::ButtonText, p.primaryText);
    setAll(QPalette::BrightText, p.error);
    setAll(QPalette::Highlight, p.accent);
    // Selected text in the background colour: about 8:1 on the dark accent, 5:1 on the light.
    setAll(QPalette::HighlightedText, p.primaryBackground);
    setAll(QPalette::Link, p.accent);
    setAll(QPalette::LinkVisited, p.accent);
    setAll(QPalette::PlaceholderText, p.secondaryText);
    setAll(QPalette::ToolTipBase, p.elevatedCard);
    setAll(QPalette::ToolTipText, p.primaryText);
    // The bevel shades of the Fusion style, mixed from the background and the text.
    const auto mix = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(float(a.redF() * (1 - t) + b.redF() * t), float(a.greenF() * (1 - t) + b.greenF() * t),
                                float(a.blueF() * (1 - t) + b.blueF() * t));
    };
    setAll(QPalette::Light, mix(p.secondaryBackground, p.primaryText, 0.10));
    setAll(QPalette::Midlight, mix(p.secondaryBackground, p.primaryText, 0.06));
    setAll(QPalette::Mid, mix(p.primaryBackground, p.primaryText, 0.25));
    setAll(QPalette::Dark, mix(p.primaryBackground, p.primaryText, 0.35));
    setAll(QPalette::Shadow, mix(p.primaryBackground, QColor(Qt::black), 0.6));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        result.setColor(QPalette::Disabled, role, p.secondaryText);
    }
    result.setColor(QPalette::Disabled, QPalette::Highlight, p.secondaryText);
    return result;
}

void applyTheme(QWidget* window, const AppTheme& theme)
{
    const QPalette palette = qtPalette(theme.palette);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The application's palette, so menus, dialogs, tooltips and the colours a style
        // sheet leaves unset follow the theme too. Tooltips keep a palette of their own.
        QApplication::setPalette(palette);
        QToolTip::setPalette(palette);
    }
    if (!window) return;
    // Set on the window too: the application's change reaches existing widgets only later,
    // and screens restyling on the theme change expect their window's colours right away.
    window->setPalette(palette);
    setAppPalette(window, theme.palette);
}

} // namespace oxbeam
