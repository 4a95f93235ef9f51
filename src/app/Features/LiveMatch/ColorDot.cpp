/*
 * Paints an antialiased disc across a square widget of fixed size and repaints only when the
 * colour really changes.
 */
#include "Features/LiveMatch/ColorDot.h"

#include <QPainter>

namespace oxbeam {

ColorDot::ColorDot(int diameter, QWidget* parent) : QWidget(parent)
{
    setFixedSize(diameter, diameter);
}

void ColorDot::setColor(QColor color)
{
    if (color_ == color) return;
    color_ = color;
    update();
}

void ColorDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the painter's default pen would add an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawEllipse(QRectF(rect()));
}

} // namespace oxbeam
