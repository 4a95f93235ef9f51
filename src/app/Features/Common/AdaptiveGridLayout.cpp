/*
 * Arranges layout items in rows, with the number of columns taken from the width at hand.
 * heightForWidth and setGeometry both go through arrange, the first to measure and the second to
 * place, so the two follow the same rules. The layout owns its items: the destructor deletes those
 * still held, and an item handed out by takeAt belongs to the caller. Apart from the column count
 * last applied, no result of an arrangement is stored here.
 */
#include "Features/Common/AdaptiveGridLayout.h"

#include "Features/Common/AdaptiveGridColumns.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace oxbeam {

AdaptiveGridLayout::AdaptiveGridLayout(QWidget* parent, int minimumColumnWidth, int spacing)
    : QLayout(parent), minimumColumnWidth_(minimumColumnWidth), gridSpacing_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGridLayout::~AdaptiveGridLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void AdaptiveGridLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

int AdaptiveGridLayout::count() const
{
    return static_cast<int>(items_.size());
}

QLayoutItem* AdaptiveGridLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* AdaptiveGridLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size()) return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations AdaptiveGridLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool AdaptiveGridLayout::hasHeightForWidth() const
{
    return true;
}

int AdaptiveGridLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize AdaptiveGridLayout::minimumSize() const
{
    // The height follows the width (heightForWidth); the least is that of the tallest cell.
    QSize least(minimumColumnWidth_, 0);
    for (QLayoutItem* item : items_) least = least.expandedTo(QSize(0, item->minimumSize().height()));
    const QMargins m = contentsMargins();
    return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize AdaptiveGridLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    // Hints the width that holds exactly three columns: 3 * 180 + 2 * 12 = 564 with the default
    // sizes, plus the margins.
    const int width = 3 * minimumColumnWidth_ + 2 * gridSpacing_ + m.left() + m.right();
    return {width, heightForWidth(width)};
}

void AdaptiveGridLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle that geometry() returns.
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int AdaptiveGridLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int columns = AdaptiveGridColumns::count(area.width(), minimumColumnWidth_, gridSpacing_);
    // Measuring may try widths that are never shown, so only a real placement changes what
    // columnCount() reports.
    if (apply) columns_ = columns;

    QList<QLayoutItem*> visible;
    for (QLayoutItem* item : items_) {
        // Empty items, typically those of hidden widgets, take no cell, and the items after them
        // move up.
        if (!item->isEmpty()) visible.append(item);
    }
    std::vector<int> widths(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        widths[static_cast<std::size_t>(c)] = AdaptiveGridColumns::cellWidth(area.width(), columns, gridSpacing_, c);
    }

    int y = area.top();
    for (qsizetype first = 0; first < visible.size(); first += columns) {
        const qsizetype last = std::min<qsizetype>(first + columns, visible.size());
        int rowHeight = 0;
        for (qsizetype i = first; i < last; ++i) {
            QLayoutItem* item = visible[i];
            const int w = widths[static_cast<std::size_t>(i - first)];
            // Measured at the width of the item's own column, since wrapped text grows taller in a
            // narrower cell. The minimum height below still holds as a floor.
            const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
            rowHeight = std::max({rowHeight, h, item->minimumSize().height()});
        }
        if (apply) {
            int x = area.left();
            for (qsizetype i = first; i < last; ++i) {
                const int w = widths[static_cast<std::size_t>(i - first)];
                visible[i]->setGeometry(QRect(x, y, w, rowHeight));
                x += w + gridSpacing_;
            }
        }
        y += rowHeight;
        // Gaps go between rows only, so three rows get two.
        if (last < visible.size()) y += gridSpacing_;
    }
    // y began below the top margin, so the difference covers the cells alone; the margins are
    // added back because the returned height is that of the whole layout.
    const QMargins m = contentsMargins();
    return y - area.top() + m.top() + m.bottom();
}

} // namespace oxbeam
