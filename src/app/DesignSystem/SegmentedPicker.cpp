/*
 * Builds a row of checkable buttons in one exclusive button group and keeps their order, names and
 * width in step. A label's position is at once its index in segments_, its id in the group and the
 * number reported by chosen, so the three must stay aligned. Clicks travel from the group's
 * idClicked straight to chosen, while setting the index from code touches only the buttons'
 * checked state. A change of title, name or segment text ends in nameSegment, which rebuilds the
 * accessible name.
 */
#include "DesignSystem/SegmentedPicker.h"

#include "DesignSystem/TextStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace oxbeam {

SegmentedPicker::SegmentedPicker(const QStringList& labels, QWidget* parent)
    : QWidget(parent), row_(new QHBoxLayout(this)), group_(new QButtonGroup(this))
{
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    group_->setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        auto* segment = new QPushButton(labels[i], this);
        segment->setObjectName(QStringLiteral("segment%1").arg(i));
        segment->setCheckable(true);
        segment->setAutoDefault(false);
        group_->addButton(segment, i);
        row_->addWidget(segment);
        segments_.push_back(segment);
        nameSegment(i);
    }
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedPicker::chosen);
}

void SegmentedPicker::setTitle(const QString& title)
{
    if (!title_) {
        title_ = new QLabel(this);
        title_->setFont(textStyleFont(TextStyle::body));
        // The title goes in front with an 8 pixel gap behind it, so from then on segment i sits at
        // layout position i + 2. Reach segments through segments_, not by their place in the row.
        row_->insertWidget(0, title_);
        row_->insertSpacing(1, 8);
    }
    title_->setText(title);
    setName(title);
}

void SegmentedPicker::setName(const QString& name)
{
    name_ = name;
    setAccessibleName(name);
    for (int i = 0; i < count(); ++i) nameSegment(i);
}

void SegmentedPicker::setSegmentText(int index, const QString& text)
{
    segment(index)->setText(text);
    nameSegment(index);
}

void SegmentedPicker::nameSegment(int index)
{
    QPushButton* button = segment(index);
    button->setAccessibleName(name_.isEmpty() ? button->text() : name_ + QStringLiteral(": ") + button->text());
}

void SegmentedPicker::setSizing(Sizing sizing)
{
    if (sizing_ == sizing) return;
    // The stretch of the packed sizing is the last layout item and has to go first, or it would
    // keep taking width under the new sizing. takeAt hands over ownership, hence the delete.
    if (sizing_ == Sizing::packed) delete row_->takeAt(row_->count() - 1);
    sizing_ = sizing;
    for (QPushButton* segment : segments_) row_->setStretchFactor(segment, sizing == Sizing::fill ? 1 : 0);
    if (sizing == Sizing::packed) row_->addStretch(1);
}

void SegmentedPicker::setSegmentFocusPolicy(Qt::FocusPolicy policy)
{
    for (QPushButton* segment : segments_) segment->setFocusPolicy(policy);
}

void SegmentedPicker::setSegmentCursor(Qt::CursorShape shape)
{
    for (QPushButton* segment : segments_) segment->setCursor(shape);
}

void SegmentedPicker::setPreferredWidth(int width)
{
    preferredWidth_ = width;
    setMaximumWidth(width);
    updateGeometry();
}

QSize SegmentedPicker::sizeHint() const
{
    const QSize natural = QWidget::sizeHint();
    return {std::max(natural.width(), preferredWidth_), natural.height()};
}

int SegmentedPicker::currentIndex() const
{
    return group_->checkedId();
}

void SegmentedPicker::setCurrentIndex(int index)
{
    if (index >= 0 && index < count()) {
        segment(index)->setChecked(true);
        return;
    }
    // An exclusive group keeps one checked; let go of it for a moment to show none.
    group_->setExclusive(false);
    for (QPushButton* segment : segments_) segment->setChecked(false);
    group_->setExclusive(true);
}

void SegmentedPicker::restyle(const SegmentButtonLook& look)
{
    if (title_) title_->setStyleSheet(QStringLiteral("color: %1;").arg(look.text.name()));
    // The first and last segments are flagged for the style sheet; a lone segment is both.
    for (int i = 0; i < count(); ++i) segment(i)->setStyleSheet(segmentButtonStyleSheet(look, i == 0, i + 1 == count()));
}

} // namespace oxbeam
