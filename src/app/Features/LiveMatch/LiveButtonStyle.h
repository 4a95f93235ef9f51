#pragma once

#include "DesignSystem/AppPalette.h"

class QPushButton;

namespace oxbeam {

// The three button looks of the live screen, each a style sheet on the button alone:
// plain (the header, Miss), bordered (numbers, presets) and prominent (bull, OK), the last
// filled with a tint colour.
void styleBorderedButton(QPushButton* button, const AppPalette& palette);
void styleProminentButton(QPushButton* button, const AppPalette& palette, const QColor& tint,
                          int horizontalPadding = 12);
// A checkable segment of a segmented picker; `first`/`last` round the outer corners.
void styleSegmentButton(QPushButton* button, const AppPalette& palette, bool first, bool last);

} // namespace oxbeam
