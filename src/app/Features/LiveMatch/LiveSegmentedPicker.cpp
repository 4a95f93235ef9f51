/*
 * Lays out a title and a row of checkable buttons, using one index both as the button's id in the
 * group and as its place in segments_. A click travels from the group to the stored callback,
 * while setCurrentIndex() only moves the check mark, so a screen can mirror its state here without
 * hearing its own change back. Segments start without text and with none checked. Colours are
 * baked into style sheets, so restyle() has to run again after the palette changes.
 */
#include "Features/LiveMatch/LiveSegmentedPicker.h"

#include "AppContext.h"
#include "DesignSystem/TextStyle.h"
#include "DesignSystem/ButtonStyles.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace oxbeam {

LiveSegmentedPicker::LiveSegmentedPicker(AppContext& context, const QString& title, int segmentCount,
                                         QWidget* parent)
    : QWidget(parent), context_(context)
{
    setAccessibleName(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    title_ = new QLabel(title, this);
    title_->setFont(textStyleFont(TextStyle::body));
    row->addWidget(title_);
    row->addSpacing(8);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (int i = 0; i < segmentCount; ++i) {
        auto* button = new QPushButton(this);
        button->setCheckable(true);
        // Space and Tab belong to the screen's shortcuts.
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(QStringLiteral("segment%1").arg(i));
        group_->addButton(button, i);
        segments_.push_back(button);
        row->addWidget(button, 1);
    }
    // The callback is looked up at click time, so it may be set after construction or left empty.
    // Clicking the segment that is already checked reports it again.
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        if (onChosen_) onChosen_(index);
    });
    restyle();
}

void LiveSegmentedPicker::setSegmentText(int index, const QString& text)
{
    // segment() goes through at(), so an index out of range throws here, whereas setCurrentIndex()
    // ignores an unknown index.
    QPushButton* button = segment(index);
    button->setText(text);
    // The title is read back from the accessible name set in the constructor: title "Mode" and
    // text "A" give "Mode: A".
    button->setAccessibleName(accessibleName() + QStringLiteral(": ") + text);
}

void LiveSegmentedPicker::setCurrentIndex(int index)
{
    if (QAbstractButton* button = group_->button(index)) button->setChecked(true);
}

void LiveSegmentedPicker::setPreferredWidth(int width)
{
    preferredWidth_ = width;
    setMaximumWidth(width);
    updateGeometry();
}

QSize LiveSegmentedPicker::sizeHint() const
{
    const QSize natural = QWidget::sizeHint();
    // With a preferred width of 240, a natural width of 180 is raised to 240. A natural width of
    // 300 is returned as it is, and the maximum width still caps the widget at 240.
    return {std::max(natural.width(), preferredWidth_), natural.height()};
}

int LiveSegmentedPicker::currentIndex() const
{
    // Gives -1 while no segment is checked.
    return group_->checkedId();
}

void LiveSegmentedPicker::restyle()
{
    const AppPalette& palette = context_.palette();
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.primaryText.name()));
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        QColor hover = palette.accent;
        // Scales the accent's own alpha instead of replacing it: an opaque accent ends at 0.18,
        // one at 0.5 ends at 0.09.
        hover.setAlphaF(static_cast<float>(hover.alphaF() * 0.18));
        segments_[i]->setStyleSheet(segmentButtonStyleSheet({.fill = palette.elevatedCard,
                                                             .text = palette.primaryText,
                                                             .outline = palette.border,
                                                             .chosen = palette.accent,
                                                             .hoverFill = hover},
                                                            i == 0, i + 1 == segments_.size()));
    }
}

} // namespace oxbeam
