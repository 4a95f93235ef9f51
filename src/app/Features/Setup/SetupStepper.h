#pragma once

#include "Features/Setup/NewGameSetupState.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QToolButton;

namespace oxbeam {

// A labelled stepper: "Lives: 3" with a minus and a plus button that move the value by one
// within its range. The buttons stop at the ends of the range.
class SetupStepper : public QWidget {
    Q_OBJECT
public:
    SetupStepper(StepperRange range, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setValue(std::int64_t value);
    std::int64_t value() const { return value_; }
    QString labelText() const;

    QToolButton* decrementButton() const { return minus_; }
    QToolButton* incrementButton() const { return plus_; }

signals:
    void valueStepped(std::int64_t value);

private:
    void step(std::int64_t by);
    void refresh();

    StepperRange range_;
    std::int64_t value_;
    QString title_;
    QLabel* label_ = nullptr;
    QToolButton* minus_ = nullptr;
    QToolButton* plus_ = nullptr;
};

} // namespace oxbeam
