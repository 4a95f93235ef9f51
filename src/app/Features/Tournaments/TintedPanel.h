#pragma once

#include <QColor>
#include <QWidget>

namespace oxbeam {

// A rounded rectangle of one colour behind its layout: the rows of a tournament card.
// Painted rather than styled, so the widgets inside keep following the window palette.
class TintedPanel : public QWidget {
    Q_OBJECT
public:
    TintedPanel(QColor color, qreal cornerRadius, QWidget* parent = nullptr);

    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    qreal cornerRadius_;
};

} // namespace oxbeam
