/*
 * Lays out an optional icon and a text in a row of labels and paints a filled capsule behind them
 * in paintEvent.
 */
#include "Features/Tournaments/CapsuleBadge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace oxbeam {

CapsuleBadge::CapsuleBadge(const QString& text, const QFont& font, const QColor& textColor, const QColor& fill,
                           int horizontalPadding, int verticalPadding, const QPixmap& icon, QWidget* parent)
    : QWidget(parent), fill_(fill)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(4);
    // Without a pixmap no label is made and icon_ stays null, which is what hasIcon reports.
    if (!icon.isNull()) {
        icon_ = new QLabel(this);
        icon_->setPixmap(icon);
        row->addWidget(icon_, 0, Qt::AlignVCenter);
    }
    text_ = new QLabel(text, this);
    // Stops QLabel from guessing rich text, so markup characters in the text are shown as they
    // are.
    text_->setTextFormat(Qt::PlainText);
    text_->setFont(font);
    text_->setStyleSheet(QStringLiteral("color: %1;").arg(textColor.name()));
    row->addWidget(text_, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

QString CapsuleBadge::text() const
{
    return text_->text();
}

void CapsuleBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    // Half the height as radius turns each end into a half circle: a badge 24 high gets a radius
    // of 12.
    const qreal radius = area.height() / 2;
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    painter.fillPath(path, fill_);
}

} // namespace oxbeam
