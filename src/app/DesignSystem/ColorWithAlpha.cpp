/*
 * Changes a by-value copy, so the caller's colour keeps its alpha.
 */
#include "DesignSystem/ColorWithAlpha.h"

namespace oxbeam {

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace oxbeam
