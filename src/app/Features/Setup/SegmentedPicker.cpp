/*
 * Shows a fixed list of numbers as checkable buttons in a button group. A button's id in the group
 * is its index in values_, and clicks, lookups and the chosen value are all translated through
 * that index. A click is reported by signal, while setting the value from code changes the checked
 * button silently.
 */
#include "Features/Setup/SegmentedPicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace oxbeam {

SegmentedPicker::SegmentedPicker(std::vector<std::int64_t> values, QWidget* parent)
    : QWidget(parent), values_(std::move(values)), group_(new QButtonGroup(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const QString text = QString::number(values_[i]);
        auto* button = new QPushButton(text, this);
        button->setObjectName(QStringLiteral("segment") + text);
        button->setAccessibleName(text);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        // The style sheet from restyle selects on this property to round just the outer corners of
        // the row, so the names here and there must match.
        button->setProperty("segmentPosition",
                            i == 0 ? QStringLiteral("first")
                                   : (i + 1 == values_.size() ? QStringLiteral("last") : QStringLiteral("middle")));
        // The index serves as id because it is never negative; the group reports -1 when no button
        // is checked.
        group_->addButton(button, static_cast<int>(i));
        row->addWidget(button);
    }
    group_->setExclusive(true);
    // idClicked follows clicks and not setChecked, so a listener may call setValue in response
    // without setting off another signal. Clicking the segment already chosen emits its value
    // again.
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        emit valueChosen(values_[static_cast<std::size_t>(index)]);
    });
}

void SegmentedPicker::setValue(std::int64_t value)
{
    // An exclusive group keeps one button checked; showing none needs it lifted for a moment.
    group_->setExclusive(false);
    // For 501 among 301, 501, 701 and 1001 the second button ends up checked; for 400 each one is
    // unchecked and chosenValue gives none.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        group_->button(static_cast<int>(i))->setChecked(values_[i] == value);
    }
    group_->setExclusive(true);
}

std::optional<std::int64_t> SegmentedPicker::chosenValue() const
{
    const int index = group_->checkedId();
    if (index < 0) return std::nullopt;
    return values_[static_cast<std::size_t>(index)];
}

QAbstractButton* SegmentedPicker::segment(std::int64_t value) const
{
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i] == value) return group_->button(static_cast<int>(i));
    }
    return nullptr;
}

void SegmentedPicker::restyle(const QColor& accent, const QColor& fill, const QColor& text, const QColor& border)
{
    // The border colour is written with its alpha, so a translucent border stays so; the other
    // colours are written without theirs. %4 stands twice and both places receive the accent.
    const QString sheet =
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; padding: 4px 6px;"
                       " border-radius: 0px; }"
                       "QPushButton[segmentPosition=\"first\"] { border-top-left-radius: 6px;"
                       " border-bottom-left-radius: 6px; }"
                       "QPushButton[segmentPosition=\"last\"] { border-top-right-radius: 6px;"
                       " border-bottom-right-radius: 6px; }"
                       "QPushButton:checked { background-color: %4; color: white; border-color: %4; }")
            .arg(fill.name(), text.name(), border.name(QColor::HexArgb), accent.name());
    for (QAbstractButton* button : group_->buttons()) button->setStyleSheet(sheet);
}

} // namespace oxbeam
