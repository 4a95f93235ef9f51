#pragma once

#include <QListView>

namespace oxbeam {

// The sheet's list of stored players. A click on a row, or Space or Return on the current
// row, toggles that player's place in the throwing order.
class SetupPlayerList : public QListView {
    Q_OBJECT
public:
    explicit SetupPlayerList(QWidget* parent = nullptr);

signals:
    void rowToggled(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace oxbeam
