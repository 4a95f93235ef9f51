/*
 * Works out column counts and widths in whole pixels.
 */
#include "Features/Common/AdaptiveGridColumns.h"

#include <algorithm>

namespace oxbeam {

int AdaptiveGridColumns::count(int width, int minimumWidth, int spacing)
{
    const int step = std::max(1, minimumWidth + spacing);
    // n columns have n - 1 gaps, so one spacing is added first: (564 + 12) / 192 = 3.
    return std::max(1, (width + spacing) / step);
}

int AdaptiveGridColumns::cellWidth(int width, int columns, int spacing, int column)
{
    columns = std::max(1, columns);
    const int free = std::max(0, width - spacing * (columns - 1));
    // Width 565 in three columns leaves 541 after the gaps: 181, 180 and 180.
    return free / columns + (column < free % columns ? 1 : 0);
}

} // namespace oxbeam
