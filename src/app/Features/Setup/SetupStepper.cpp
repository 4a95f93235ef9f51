/*
 * Holds a number within a fixed range and keeps a label and two buttons in step with it. Each
 * change of title or value ends in refresh, which rebuilds the texts and button states from the
 * fields. A button press is reported by signal, whereas setValue is silent, so an owner can push
 * its state in without hearing it back.
 */
#include "Features/Setup/SetupStepper.h"

#include "Features/Setup/SetupTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace oxbeam {

SetupStepper::SetupStepper(StepperRange range, QWidget* parent)
    : QWidget(parent), range_(range), value_(range.low)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    label_ = new QLabel(this);
    minus_ = new QToolButton(this);
    minus_->setObjectName(QStringLiteral("stepDown"));
    minus_->setText(QStringLiteral("−"));
    plus_ = new QToolButton(this);
    plus_->setObjectName(QStringLiteral("stepUp"));
    plus_->setText(QStringLiteral("+"));
    for (QToolButton* button : {minus_, plus_}) {
        button->setFixedSize(24, 22);
        // Holding a button down sends repeated clicks, each of which passes through step as a
        // single press does.
        button->setAutoRepeat(true);
    }
    row->addWidget(label_, 1);
    row->addWidget(minus_);
    row->addWidget(plus_);
    connect(minus_, &QToolButton::clicked, this, [this] { step(-1); });
    connect(plus_, &QToolButton::clicked, this, [this] { step(1); });
    // Must come after the label and both buttons exist, since refresh uses all three. Until
    // setValue is called the value is the low end of the range.
    refresh();
}

void SetupStepper::setTitle(const QString& title)
{
    title_ = title;
    refresh();
}

void SetupStepper::setValue(std::int64_t value)
{
    // A value outside the range is pulled to its nearest end: in 1 to 11, 0 becomes 1 and 15
    // becomes 11.
    value_ = std::clamp(value, range_.low, range_.high);
    refresh();
}

QString SetupStepper::labelText() const
{
    return label_->text();
}

void SetupStepper::step(std::int64_t by)
{
    const std::int64_t next = std::clamp(value_ + by, range_.low, range_.high);
    // At the end of the range the clamped value equals the old one, as with 11 + 1 in 1 to 11, and
    // no signal is sent.
    if (next == value_) return;
    value_ = next;
    refresh();
    emit valueStepped(value_);
}

void SetupStepper::refresh()
{
    const QString text = SetupTexts::stepperLabel(title_, value_);
    label_->setText(text);
    setAccessibleName(text);
    minus_->setAccessibleName(title_ + QStringLiteral(" −"));
    minus_->setToolTip(minus_->accessibleName());
    plus_->setAccessibleName(title_ + QStringLiteral(" +"));
    plus_->setToolTip(plus_->accessibleName());
    minus_->setEnabled(value_ > range_.low);
    plus_->setEnabled(value_ < range_.high);
}

} // namespace oxbeam
