/*
 * Shows a row of checkable buttons, at most one of them checked, and reports clicks by index. A
 * button's id in the group equals its position in segments_, so the signal, currentIndex and the
 * vector lookups all mean the same segment. The buttons are children of this widget, which deletes
 * them.
 */
#include "Features/Settings/SettingsSegmentedPicker.h"

#include "DesignSystem/AppPalette.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace oxbeam {

SettingsSegmentedPicker::SettingsSegmentedPicker(const QStringList& labels, const QString& accessibleName, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this))
{
    setAccessibleName(accessibleName);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    group_->setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        auto* segment = new QPushButton(labels[i], this);
        segment->setCheckable(true);
        segment->setCursor(Qt::PointingHandCursor);
        segment->setAccessibleName(accessibleName + QStringLiteral(": ") + labels[i]);
        group_->addButton(segment, i);
        row->addWidget(segment);
        segments_.push_back(segment);
    }
    // Spare width goes to this stretch, so the segments keep together at the left.
    row->addStretch(1);
    // idClicked fires on clicks and not on setChecked, so setCurrentIndex reports nothing.
    connect(group_, &QButtonGroup::idClicked, this, &SettingsSegmentedPicker::chosen);
}

// Gives -1 when no segment is checked, as after setCurrentIndex with an index out of range.
int SettingsSegmentedPicker::currentIndex() const
{
    return group_->checkedId();
}

void SettingsSegmentedPicker::setCurrentIndex(int index)
{
    if (index >= 0 && index < count()) {
        segments_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one checked; let go of it for a moment to show none.
    group_->setExclusive(false);
    for (QPushButton* segment : segments_) segment->setChecked(false);
    group_->setExclusive(true);
}

void SettingsSegmentedPicker::restyle(const AppPalette& palette)
{
    const int last = count() - 1;
    // Only the outer corners are rounded: of three segments the first gets 6px on the left, the
    // last 6px on the right and the middle none; a single segment gets both.
    for (int i = 0; i <= last; ++i) {
        const QString left = i == 0 ? QStringLiteral("6px") : QStringLiteral("0px");
        const QString right = i == last ? QStringLiteral("6px") : QStringLiteral("0px");
        segments_[static_cast<std::size_t>(i)]->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                           " border-top-left-radius: %5; border-bottom-left-radius: %5;"
                           " border-top-right-radius: %6; border-bottom-right-radius: %6;"
                           " padding: 4px 14px; }"
                           "QPushButton:checked { background-color: %4; color: white; border-color: %4; }")
                .arg(palette.elevatedCard.name(), palette.primaryText.name(), palette.border.name(QColor::HexArgb),
                     palette.accent.name(), left, right));
    }
}

} // namespace oxbeam
