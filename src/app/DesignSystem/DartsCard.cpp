/*
 * Wraps one content widget in a margin and paints a rounded card behind it. The setters only store
 * state and ask for a repaint; fill, outline colour and width are worked out from that state and
 * the current palette while painting, so no colour is kept that a theme change could make stale.
 */
#include "DesignSystem/DartsCard.h"

#include "DesignSystem/AppPaletteEnvironment.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QVBoxLayout>

namespace oxbeam {

DartsCard::DartsCard(QWidget* content, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    // Needs the layout installed above, because setContent() adds the widget through layout().
    setContent(content);
}

void DartsCard::setContent(QWidget* content)
{
    // Setting the same widget again must stop here, or the card would delete the content it is
    // meant to keep.
    if (content_ == content) return;
    if (content_) {
        layout()->removeWidget(content_);
        // The card disposes of content it replaces. Deletion waits for the event loop, so the old
        // content may itself have triggered the change. Passing null just empties the card.
        content_->deleteLater();
    }
    content_ = content;
    if (content_) layout()->addWidget(content_);
}

void DartsCard::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    update();
}

void DartsCard::setHighlightColor(std::optional<QColor> color)
{
    if (highlightColor_ == color) return;
    highlightColor_ = color;
    update();
}

QColor DartsCard::fillColor() const
{
    return appPalette(this).secondaryBackground;
}

QColor DartsCard::outlineColor() const
{
    const AppPalette palette = appPalette(this);
    // A stored highlight colour has no effect until the card is highlighted.
    if (!highlighted_) return palette.border;
    return highlightColor_.value_or(palette.accent);
}

qreal DartsCard::outlineWidth() const
{
    return highlighted_ ? 2.0 : 1.0;
}

void DartsCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF bounds = QRectF(rect());
    QPainterPath card;
    card.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.fillPath(card, fillColor());

    // The outline is centred on the card's edge; a widget cannot draw outside itself,
    // so the edge is moved in by half the width to keep the whole line visible.
    const qreal width = outlineWidth();
    const qreal inset = width / 2.0;
    QPen pen(outlineColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks with the inset so that the line's outer edge follows the fill: at width 2
    // the path has radius 15, and half the line adds 1 to reach 16.
    painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), cornerRadius - inset,
                            cornerRadius - inset);
}

DartsCard* dartsCard(QWidget* content, bool highlighted, std::optional<QColor> color, QWidget* parent)
{
    auto* card = new DartsCard(content, parent);
    card->setHighlighted(highlighted);
    card->setHighlightColor(color);
    return card;
}

} // namespace oxbeam
