/*
 * Paints a filled capsule and an optional icon, then lets QLabel draw the text on top. Padding and
 * icon width are turned into contents margins, which keep the text clear of the icon and feed the
 * label's size hint. A change to either therefore has to go through updateMargins().
 */
#include "DesignSystem/CapsuleBadge.h"

#include <QPainter>
#include <QPainterPath>

namespace oxbeam {

namespace {

constexpr int iconSpacing = 4;

} // namespace

CapsuleBadge::CapsuleBadge(QWidget* parent) : QLabel(parent)
{
    // Plain text shows markup characters in a caption literally instead of interpreting them.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

CapsuleBadge::CapsuleBadge(const QString& text, const QFont& font, const QColor& textColor, const QColor& fill,
                           int horizontalPadding, int verticalPadding, const QPixmap& icon, QWidget* parent)
    : CapsuleBadge(parent)
{
    setText(text);
    setAccessibleName(text);
    setFont(font);
    setTextColor(textColor);
    setFill(fill);
    setIcon(icon);
    setPadding(horizontalPadding, verticalPadding);
}

void CapsuleBadge::setPadding(int horizontal, int vertical)
{
    horizontalPadding_ = horizontal;
    verticalPadding_ = vertical;
    updateMargins();
}

void CapsuleBadge::setFill(QColor fill)
{
    if (fill_ == fill) return;
    fill_ = fill;
    update();
}

void CapsuleBadge::setTextColor(QColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void CapsuleBadge::setIcon(const QPixmap& icon)
{
    icon_ = icon;
    updateMargins();
    update();
}

void CapsuleBadge::updateMargins()
{
    // The icon sits in the left margin, so the label lays out and paints the text alone.
    const int iconWidth = hasIcon() ? qRound(icon_.width() / icon_.devicePixelRatio()) + iconSpacing : 0;
    // A 32-pixel-wide icon at device pixel ratio 2 takes 16 + 4 = 20, so a horizontal padding of 8
    // gives a left margin of 28 and a right one of 8.
    setContentsMargins(horizontalPadding_ + iconWidth, verticalPadding_, horizontalPadding_, verticalPadding_);
}

void CapsuleBadge::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel opens its own, as a widget can have only
        // one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        const qreal radius = bounds.height() / 2.0;
        QPainterPath capsule;
        capsule.addRoundedRect(bounds, radius, radius);
        painter.fillPath(capsule, fill_);
        if (hasIcon()) {
            const QSizeF size = icon_.deviceIndependentSize();
            const QRect content = contentsRect();
            // Centres the icon in the content height: with 20 available and an icon 16 high, it
            // starts 2 below the content's top.
            const int top = content.top() + (content.height() - qRound(size.height())) / 2;
            painter.drawPixmap(QPointF(horizontalPadding_, top), icon_);
        }
    }
    QLabel::paintEvent(event);
}

} // namespace oxbeam
