#pragma once

#include <QColor>
#include <QString>

namespace oxbeam {

// The style sheet of a prominent bordered button: filled with `fill`, white label, rounded;
// a little lighter under the pointer and darker while pressed.
QString prominentButtonStyleSheet(const QColor& fill);

} // namespace oxbeam
