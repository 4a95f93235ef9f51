/*
 * Draws a label's text over a filled shape whose corner radius is half the widget's height, so the
 * ends stay round at any size.
 */
#include "Features/LiveMatch/CapsuleLabel.h"

#include <QPainter>
#include <QPainterPath>

namespace oxbeam {

CapsuleLabel::CapsuleLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // Fixed both ways: the label stays at its size hint, so a layout cannot stretch the capsule
    // around a short text.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CapsuleLabel::setCapsulePadding(int horizontal, int vertical)
{
    setContentsMargins(horizontal, vertical, horizontal, vertical);
}

void CapsuleLabel::setFill(QColor fill)
{
    if (fill_ == fill) return;
    fill_ = fill;
    update();
}

void CapsuleLabel::setTextColor(QColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void CapsuleLabel::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel opens its own on the same widget; the
        // fill comes first so that the text lies on top.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        const qreal radius = bounds.height() / 2.0;
        QPainterPath capsule;
        capsule.addRoundedRect(bounds, radius, radius);
        painter.fillPath(capsule, fill_);
    }
    QLabel::paintEvent(event);
}

} // namespace oxbeam
