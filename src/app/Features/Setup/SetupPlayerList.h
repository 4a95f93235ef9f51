#pragma once

#include <QListView>

namespace oxbeam {

// The sheet's list of stored players. A click on a row, or Space or Return on the current
// row, toggles that player's place in the throwing order. Each row acts as a button: the
// second click of a double click is a tap of its own.
class SetupPlayerList : public QListView {
    Q_OBJECT
public:
    explicit SetupPlayerList(QWidget* parent = nullptr);

    // The row whose card holds the point; none in the gap below a card.
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void rowToggled(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace oxbeam
