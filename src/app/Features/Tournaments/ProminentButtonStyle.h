#pragma once

#include <QColor>
#include <QString>

namespace oxbeam {

// The filled, prominent look of a button tinted with `tint`, with a white label.
QString prominentButtonStyle(const QColor& tint);

} // namespace oxbeam
