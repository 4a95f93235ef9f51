#pragma once

#include "DesignSystem/AppPalette.h"
#include "DesignSystem/ColorScheme.h"
#include "Models/AppThemePreference.h"

#include <QPalette>

class QWidget;

namespace oxbeam {

// The palette and colour scheme a window shows for a theme preference.
struct AppTheme {
    AppPalette palette;
    ColorScheme colorScheme = ColorScheme::dark;

    // `system` follows the desktop's scheme; dark and light ignore it.
    static AppTheme resolve(AppThemePreference preference, ColorScheme systemScheme);

    friend bool operator==(const AppTheme&, const AppTheme&) = default;
};

// The Qt palette that makes standard controls match an app palette.
QPalette qtPalette(const AppPalette& palette);

// Makes the theme the application's: its Qt palette becomes the application palette (and
// the tooltips'), and `window` (the main window or a sheet; may be null) gets the app
// palette its screens draw with.
void applyTheme(QWidget* window, const AppTheme& theme);

} // namespace oxbeam
