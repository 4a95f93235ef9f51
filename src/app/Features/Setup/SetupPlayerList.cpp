#include "Features/Setup/SetupPlayerList.h"

#include "Features/Setup/SetupPlayerDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace oxbeam {

SetupPlayerList::SetupPlayerList(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit rowToggled(index.row()); });
}

QModelIndex SetupPlayerList::indexAt(const QPoint& point) const
{
    const QModelIndex index = QListView::indexAt(point);
    if (!index.isValid()) return index;
    const QRect row = visualRect(index);
    return point.y() < row.top() + row.height() - SetupPlayerDelegate::gap ? index : QModelIndex();
}

void SetupPlayerList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && currentIndex().isValid()) {
        emit rowToggled(currentIndex().row());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void SetupPlayerList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A list takes the second press of a double click as no click at all; a button takes it
    // as a press, whose release then toggles the row again.
    QListView::mousePressEvent(event);
}

} // namespace oxbeam
