/*
 * Draws one heat-map cell by hand from values it is given; it works out no colour itself.
 * showCount stores the count and colours and schedules a repaint, and paintEvent then reads them.
 * sizeHint and paintEvent lay out the two lines from the same fonts, padding and spacing, so a
 * change to one must be made in the other or the text no longer fits.
 */
#include "Features/Statistics/HeatmapCell.h"

#include "DesignSystem/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oxbeam {

namespace {

QFont labelFont()
{
    return textStyleFont(TextStyle::caption, QFont::Bold);
}

QFont countFont()
{
    return textStyleFont(TextStyle::caption2);
}

} // namespace

HeatmapCell::HeatmapCell(std::int64_t sector, QWidget* parent) : QWidget(parent), sector_(sector)
{
    setObjectName(QStringLiteral("heatmapCell_%1").arg(sector));
    // The width stretches with the grid column, while the height stays at that of sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(label() + QStringLiteral(": 0"));
}

QString HeatmapCell::label() const
{
    return sector_ == 25 ? QStringLiteral("Bull") : QString::number(static_cast<qlonglong>(sector_));
}

QString HeatmapCell::countText() const
{
    return QString::number(static_cast<qlonglong>(count_));
}

void HeatmapCell::showCount(std::int64_t count, const QColor& fill, const QColor& outline, const QColor& labelColor,
                       const QColor& countColor)
{
    count_ = count;
    fill_ = fill;
    outline_ = outline;
    labelColor_ = labelColor;
    countColor_ = countColor;
    setAccessibleName(label() + QStringLiteral(": ") + countText());
    update();
}

QSize HeatmapCell::sizeHint() const
{
    // With font heights of 15 and 13, for example, this is 8 + 15 + 3 + 13 + 8 = 47.
    const int height = verticalPadding + QFontMetrics(labelFont()).height() + lineSpacing +
                       QFontMetrics(countFont()).height() + verticalPadding;
    return {40, height};
}

QSize HeatmapCell::minimumSizeHint() const
{
    return {10, sizeHint().height()};
}

void HeatmapCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.fillPath(shape, fill_);
    // The outline lies on the edge of the clipped shape; half of it falls inside.
    painter.setClipPath(shape);
    painter.setPen(QPen(outline_, 1.0));
    painter.setBrush(Qt::NoBrush);
    // The pen is 1 wide and centred on its path, so moving the path in by 0.5 puts the stroke
    // between 0 and 1 inside the edge; the radius shrinks by the same 0.5 to stay concentric.
    painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
    painter.setClipping(false);

    const QFontMetrics labelMetrics(labelFont());
    const QFontMetrics countMetrics(countFont());
    QRect line(0, verticalPadding, width(), labelMetrics.height());
    painter.setFont(labelFont());
    painter.setPen(labelColor_);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, label());
    // QRect::bottom() is top + height - 1, hence the + 1: a label line of height 15 starts at 8,
    // has its bottom at 22, and the count starts at 26.
    line = QRect(0, line.bottom() + 1 + lineSpacing, width(), countMetrics.height());
    painter.setFont(countFont());
    painter.setPen(countColor_);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, countText());
}

} // namespace oxbeam
