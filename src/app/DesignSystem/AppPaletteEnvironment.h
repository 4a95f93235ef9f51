#pragma once

#include "DesignSystem/AppPalette.h"

class QWidget;

namespace oxbeam {

// The palette a widget draws with is the one set on it or on its nearest ancestor;
// a widget with none set above it draws with the dark palette.
void setAppPalette(QWidget* widget, const AppPalette& palette);
AppPalette appPalette(const QWidget* widget);

} // namespace oxbeam
