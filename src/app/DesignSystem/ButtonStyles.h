#pragma once

#include "DesignSystem/AppPalette.h"

#include <QColor>
#include <QString>

namespace oxbeam {

// Style sheets for single push buttons (leaf widgets only, so the rest keeps the theme).

// The bordered prominent look: filled with the tint, white bold label, rounded; a disabled
// one keeps the tint faintly so it still reads as the main action.
QString prominentButtonStyleSheet(const QColor& tint);

// The plain bordered look: the elevated card colour with a thin outline, rounded.
QString borderedButtonStyleSheet(const AppPalette& palette, int verticalPadding = 5, int horizontalPadding = 12);

} // namespace oxbeam
