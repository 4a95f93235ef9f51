/*
 * Fills the widget's whole rectangle with one rounded, single-colour shape.
 */
#include "Features/Tournaments/TintedPanel.h"

#include <QPainter>
#include <QPainterPath>

namespace oxbeam {

TintedPanel::TintedPanel(QColor color, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), color_(color), cornerRadius_(cornerRadius)
{
}

void TintedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
    // Nothing is painted outside the path, so the parent shows through at the corners.
    painter.fillPath(path, color_);
}

} // namespace oxbeam
