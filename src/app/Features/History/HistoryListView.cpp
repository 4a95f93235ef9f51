#include "Features/History/HistoryListView.h"

#include <QMouseEvent>

namespace oxbeam {

HistoryListView::HistoryListView(QWidget* parent) : QListView(parent) {}

void HistoryListView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    // The view repaints a row when the pointer enters it; moving between its two buttons
    // needs the row painted again as well.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) update(index);
}

} // namespace oxbeam
