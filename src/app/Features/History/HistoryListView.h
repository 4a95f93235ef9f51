#pragma once

#include <QListView>

namespace oxbeam {

// The history's list: a list view whose rows keep a padding around them, inside the
// scrolled area's frame, and whose painted buttons follow the pointer.
class HistoryListView : public QListView {
    Q_OBJECT
public:
    explicit HistoryListView(QWidget* parent = nullptr);

    void setPadding(const QMargins& padding) { setViewportMargins(padding); }
    QMargins padding() const { return viewportMargins(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace oxbeam
