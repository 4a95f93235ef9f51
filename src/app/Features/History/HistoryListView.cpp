#include "Features/History/HistoryListView.h"

namespace oxbeam {

HistoryListView::HistoryListView(QWidget* parent) : QListView(parent) {}

} // namespace oxbeam
