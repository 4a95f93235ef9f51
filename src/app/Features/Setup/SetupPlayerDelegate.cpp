/*
 * Draws one player row from the model's roles and gives the matching row height. Painting runs
 * from left to right: card, mark, name, badge. The badge is measured before the name, because its
 * width decides how much of the name fits, but is placed after it. The spacing constants are
 * shared by paint and sizeHint, so the two must change together.
 */
#include "Features/Setup/SetupPlayerDelegate.h"

#include "DesignSystem/AppIcons.h"
#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/TextStyle.h"
#include "Features/Setup/SetupPlayerListModel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace oxbeam {

namespace {

QFont badgeFont()
{
    return textStyleFont(TextStyle::caption2, QFont::Bold);
}

} // namespace

void SetupPlayerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppPalette palette = appPalette(option.widget);
    // The view uses one painter for its rows, so font, pen and render hint are put back by the
    // restore at the end; an early return between them would leak these into the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The gap is taken off the bottom of the row's rectangle, so the strip below the card stays
    // unpainted.
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -gap);
    QPainterPath shape;
    shape.addRoundedRect(card, cornerRadius, cornerRadius);
    painter->fillPath(shape, palette.elevatedCard);
    if (option.state & QStyle::State_HasFocus) {
        QColor focus = palette.accent;
        focus.setAlphaF(0.6f);
        painter->setPen(QPen(focus, 1.5));
        painter->drawPath(shape);
    }

    const QRectF inner = card.adjusted(padding, padding, -padding, -padding);
    const bool chosen = index.data(SetupPlayerListModel::chosenRole).toBool();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap mark = AppIcons::pixmap(chosen ? "checkmark.circle.fill" : "circle",
                                          chosen ? palette.accent : palette.secondaryText, markSize, dpr);
    const QPointF markAt(inner.left(), inner.center().y() - markSize / 2.0);
    // The source is the pixmap's whole area in its own pixels and the target is markSize in
    // logical units, so a pixmap made for a denser screen still covers 16 by 16.
    painter->drawPixmap(QRectF(markAt, QSizeF(markSize, markSize)), mark, QRectF(mark.rect()));

    qreal x = inner.left() + markSize + 8;
    const QString badge = index.data(SetupPlayerListModel::badgeRole).toString();
    QRectF badgeRect;
    if (!badge.isEmpty()) {
        const QFontMetricsF metrics(badgeFont());
        const qreal width = metrics.horizontalAdvance(badge) + 12;
        const qreal height = metrics.height() + 4;
        badgeRect = QRectF(0, inner.center().y() - height / 2.0, width, height);
    }

    painter->setFont(option.font);
    painter->setPen(palette.primaryText);
    const QFontMetricsF nameMetrics(option.font);
    // With x at 34, a right edge of 300 and a badge 60 wide, the name gets 300 - 34 - 68 = 198. In
    // a very narrow row this turns negative, hence the clamping to 0 below.
    const qreal room = inner.right() - x - (badge.isEmpty() ? 0 : badgeRect.width() + 8);
    const QString name = nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                std::max<qreal>(room, 0));
    const QRectF nameRect(x, inner.top(), std::max<qreal>(room, 0), inner.height());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);

    if (!badge.isEmpty()) {
        // The badge follows the name as drawn, after any cut. A name filling all 198 puts it at 34
        // + 198 + 8 = 240, so it ends exactly at 300.
        x += nameMetrics.horizontalAdvance(name) + 8;
        badgeRect.moveLeft(x);
        QColor fill = palette.warningGold;
        fill.setAlphaF(0.25f);
        QPainterPath capsule;
        capsule.addRoundedRect(badgeRect, badgeRect.height() / 2.0, badgeRect.height() / 2.0);
        painter->fillPath(capsule, fill);
        painter->setFont(badgeFont());
        painter->setPen(palette.primaryText);
        painter->drawText(badgeRect, Qt::AlignCenter, badge);
    }
    painter->restore();
}

QSize SetupPlayerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const int text = QFontMetrics(option.font).height();
    // A font 15 high gives max(15, 16) + 20 + 6 = 42: a card of 36 and the gap of 6.
    return {option.rect.width(), std::max(text, markSize) + 2 * padding + gap};
}

} // namespace oxbeam
