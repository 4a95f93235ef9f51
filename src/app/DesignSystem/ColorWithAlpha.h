#pragma once

#include <QColor>

namespace oxbeam {

// `color` with its opacity replaced by `alpha` (0 clear, 1 opaque), for tints and fills.
QColor withAlpha(QColor color, qreal alpha);

} // namespace oxbeam
