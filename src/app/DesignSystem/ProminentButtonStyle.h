#pragma once

#include <QColor>
#include <QString>

namespace oxbeam {

// The bordered prominent button look: filled with the tint, white bold label, rounded; a
// disabled one keeps the tint faintly so it still reads as the main action.
QString prominentButtonStyleSheet(const QColor& tint);

} // namespace oxbeam
