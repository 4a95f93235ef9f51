#pragma once

#include "Models/GameMode.h"

#include <QAbstractButton>

class QLabel;

namespace oxbeam {

class DartsCard;

// One card of the home screen's mode grid: the mode's icon, title and player range in a
// card, the whole card one button.
class HomeModeCard : public QAbstractButton {
    Q_OBJECT
public:
    HomeModeCard(GameMode mode, QWidget* parent = nullptr);

    GameMode mode() const { return mode_; }
    QString title() const;
    QString playerRange() const;

    void setTexts(const QString& title, const QString& playerRange);
    void restyle(const QColor& accent, const QColor& primaryText, const QColor& secondaryText);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void redrawIcon();

    GameMode mode_;
    DartsCard* card_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* range_ = nullptr;
    QColor accent_;
};

} // namespace oxbeam
