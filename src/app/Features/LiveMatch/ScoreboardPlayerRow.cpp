/*
 * Shows one scoreboard entry and can be refilled at any time through setRow(). That call replaces
 * texts, fonts, colours and the spoken name together, then asks for a repaint, since the
 * background is drawn in paintEvent() from the stored colour. The palette is not kept, so a theme
 * change needs another setRow().
 */
#include "Features/LiveMatch/ScoreboardPlayerRow.h"

#include "DesignSystem/ColorFromHex.h"
#include "DesignSystem/TextStyle.h"
#include "Features/LiveMatch/ColorDot.h"
#include "Features/LiveMatch/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

// Text colour goes through the widget palette, and an unchanged colour returns early to spare the
// label a needless palette change.
void setTextColor(QLabel* label, const QColor& color)
{
    QPalette p = label->palette();
    if (p.color(QPalette::WindowText) == color) return;
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

} // namespace

ScoreboardPlayerRow::ScoreboardPlayerRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreboardPlayerRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(8);
    dot_ = new ColorDot(10, this);
    row->addWidget(dot_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->setContentsMargins(0, 0, 0, 0);
    name_ = new ElidedLabel(this);
    name_->setObjectName(QStringLiteral("playerName"));
    detail_ = new ElidedLabel(this);
    detail_->setObjectName(QStringLiteral("playerDetail"));
    detail_->setFont(textStyleFont(TextStyle::caption2));
    texts->addWidget(name_);
    texts->addWidget(detail_);
    // The stretch gives spare width to the name and detail, while dot and score keep their own
    // size.
    row->addLayout(texts, 1);

    score_ = new QLabel(this);
    score_->setObjectName(QStringLiteral("playerScore"));
    score_->setFont(textStyleFont(TextStyle::title3, QFont::Bold));
    row->addWidget(score_, 0, Qt::AlignVCenter);
}

void ScoreboardPlayerRow::setRow(const ScoreboardRow& row, const AppPalette& palette)
{
    row_ = row;
    name_->setText(row.name);
    // The weight is set both ways, so a reused row loses its bold when the turn passes on.
    name_->setFont(textStyleFont(TextStyle::body, row.isCurrent ? QFont::Bold : QFont::Normal));
    detail_->setText(row.detail);
    // A hidden label takes no room in the layout, so the name alone is centred against the score.
    detail_->setVisible(!row.detail.isEmpty());
    score_->setText(row.score);

    // On turn, the accent replaces the player's own colour in the dot.
    dot_->setColor(row.isCurrent ? palette.accent : colorFromHex(row.colorHex));
    setTextColor(name_, palette.primaryText);
    setTextColor(detail_, palette.secondaryText);
    setTextColor(score_, row.isCurrent ? palette.accent : palette.primaryText);
    QColor background = palette.accent;
    background.setAlphaF(0.12f);
    background_ = row.isCurrent ? background : palette.elevatedCard;

    // A name "Bob" with score "301" and detail "Avg 52.3" is read as "Bob, 301, Avg 52.3"; without
    // a detail the last part and its comma are dropped.
    QString spoken = row.name + QStringLiteral(", ") + row.score;
    if (!row.detail.isEmpty()) spoken += QStringLiteral(", ") + row.detail;
    setAccessibleName(spoken);
    update();
}

void ScoreboardPlayerRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The corners outside the curve stay unpainted and show whatever lies behind the row.
    shape.addRoundedRect(QRectF(rect()), 10.0, 10.0);
    painter.fillPath(shape, background_);
}

} // namespace oxbeam
