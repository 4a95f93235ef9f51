#pragma once

#include <QColor>

class QWidget;

namespace oxbeam {

// Gives a label (or any leaf showing text) its text colour through its own palette, so the
// window's palette stays in charge of everything else.
void setLabelColor(QWidget* label, const QColor& color);

} // namespace oxbeam
