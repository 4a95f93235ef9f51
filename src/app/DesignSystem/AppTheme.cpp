#include "DesignSystem/AppTheme.h"

#include "DesignSystem/AppPaletteEnvironment.h"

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
    setAll(QPalette::HighlightedText, QColor(Qt::white));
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
    if (!window) return;
    window->setPalette(qtPalette(theme.palette));
    setAppPalette(window, theme.palette);
}

} // namespace oxbeam
