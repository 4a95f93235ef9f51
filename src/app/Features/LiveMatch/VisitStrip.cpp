/*
 * Mirrors the open visit as three framed places and a total. setVisit() is the single way in: it
 * copies the darts, has LiveMatchText word each place and the total, and updates fill, visibility
 * and accessible names from the result. Colours take two routes, as the frame and the badge read
 * the palette while painting, but the labels hold style sheets that restyle() must rewrite after a
 * theme change. The getters read back what the labels show rather than the stored darts.
 */
#include "Features/LiveMatch/VisitStrip.h"

#include "AppContext.h"
#include "DesignSystem/ColorWithAlpha.h"
#include "DesignSystem/TextStyle.h"
#include "Features/LiveMatch/LiveMatchText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

// A rounded place for one dart: tinted and outlined in the accent once a dart is in it.
class DartSlotFrame : public QWidget {
public:
    DartSlotFrame(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
    {
        setMinimumSize(74, 42);
    }

    void setFilled(bool filled)
    {
        // Repaints only when a dart enters or leaves the place.
        if (filled_ == filled) return;
        filled_ = filled;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Read at paint time, so after a theme change an update() is enough to recolour the frame.
        const AppPalette& palette = context_.palette();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half-pixel inset puts the middle of the 1 wide outline on pixel centres and keeps
        // its outer half inside the widget. A 74 by 42 frame is outlined at 73 by 41.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.fillPath(shape, filled_ ? withAlpha(palette.accent, 0.14) : palette.elevatedCard);
        painter.setPen(QPen(filled_ ? withAlpha(palette.accent, 0.45) : palette.border, 1));
        painter.drawPath(shape);
    }

private:
    AppContext& context_;
    bool filled_ = false;
};

// The visit's total on an accent capsule.
class TotalBadge : public QLabel {
public:
    TotalBadge(AppContext& context, QWidget* parent) : QLabel(parent), context_(context)
    {
        // Contents margins count towards the label's size hint, so the capsule grows around the
        // text instead of touching it.
        setContentsMargins(10, 8, 10, 8);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // This painter has to be gone before QLabel::paintEvent() opens its own, as a widget
            // allows one active painter at a time; the inner block ends it. The capsule comes
            // first so that the text lies on top.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF area = rect();
            // Half the height as radius makes both ends half circles: a height of 36 gives 18.
            const qreal radius = area.height() / 2;
            QPainterPath capsule;
            capsule.addRoundedRect(area, radius, radius);
            painter.fillPath(capsule, withAlpha(context_.palette().accent, 0.18));
        }
        QLabel::paintEvent(event);
    }

private:
    AppContext& context_;
};

} // namespace

VisitStrip::VisitStrip(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& place = slots_[i];
        // The frame is kept as a plain QWidget, but setVisit() casts it back, so nothing other
        // than a DartSlotFrame may be stored here.
        place.frame = new DartSlotFrame(context_, this);
        place.frame->setObjectName(QStringLiteral("dartSlot%1").arg(i));
        auto* stack = new QVBoxLayout(place.frame);
        stack->setContentsMargins(8, 4, 8, 4);
        stack->setSpacing(2);
        // Together with the stretch at the end, this keeps the texts centred in height, also when
        // the points are hidden.
        stack->addStretch(1);
        place.label = new QLabel(place.frame);
        place.label->setFont(textStyleFont(TextStyle::headline));
        place.label->setAlignment(Qt::AlignCenter);
        place.points = new QLabel(place.frame);
        place.points->setFont(textStyleFont(TextStyle::caption2));
        place.points->setAlignment(Qt::AlignCenter);
        stack->addWidget(place.label);
        stack->addWidget(place.points);
        stack->addStretch(1);
        row->addWidget(place.frame);
    }
    total_ = new TotalBadge(context_, this);
    total_->setObjectName(QStringLiteral("visitTotal"));
    total_->setFont(textStyleFont(TextStyle::headline, QFont::Bold));
    row->addWidget(total_);
    restyle();
    // An empty visit puts the places into their unfilled state, names them "empty" and sets up the
    // total before the first real call.
    setVisit({});
}

void VisitStrip::setVisit(const std::vector<DartHit>& visit)
{
    visit_ = visit;
    // Runs over the places, not the darts, so places past the end of a shorter visit are cleared.
    // Darts after the third get no place, though the total is worked out from the whole visit.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const LiveMatchText::DartSlot text = LiveMatchText::dartSlot(visit_, i);
        Slot& place = slots_[i];
        static_cast<DartSlotFrame*>(place.frame)->setFilled(text.filled);
        place.label->setText(text.label);
        place.points->setText(text.points);
        place.points->setVisible(text.filled);
        // Spoken positions count from 1 while the slots count from 0: the second place without a
        // dart reads "Dart 2: empty".
        place.frame->setAccessibleName(
            QStringLiteral("Dart %1: ").arg(i + 1) +
            (text.filled ? text.label + QStringLiteral(", ") + text.points : QStringLiteral("empty")));
    }
    const std::optional<QString> total = LiveMatchText::visitTotal(visit_);
    // Without a total the old text is cleared as well as hidden, so no stale figure stays in the
    // label.
    total_->setText(total.value_or(QString()));
    total_->setAccessibleName(total ? QStringLiteral("Visit total ") + *total : QString());
    total_->setVisible(total.has_value());
}

void VisitStrip::restyle()
{
    const AppPalette& palette = context_.palette();
    for (Slot& place : slots_) {
        place.label->setStyleSheet(QStringLiteral("color: %1;").arg(palette.primaryText.name()));
        place.points->setStyleSheet(QStringLiteral("color: %1;").arg(palette.accent.name()));
        place.frame->update();
    }
    total_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.accent.name()));
}

QString VisitStrip::slotLabel(int position) const
{
    // at() throws for a position outside 0 to 2.
    return slots_.at(static_cast<std::size_t>(position)).label->text();
}

QString VisitStrip::slotPoints(int position) const
{
    const Slot& place = slots_.at(static_cast<std::size_t>(position));
    // isVisibleTo() asks whether the label would show if its frame did, so the answer holds even
    // before the window is on screen, when isVisible() would be false.
    return place.points->isVisibleTo(place.frame) ? place.points->text() : QString();
}

QString VisitStrip::total() const
{
    return isTotalShown() ? total_->text() : QString();
}

bool VisitStrip::isTotalShown() const
{
    // Relative to the strip, for the same reason as in slotPoints().
    return total_->isVisibleTo(this);
}

} // namespace oxbeam
