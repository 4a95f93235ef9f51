#pragma once

#include "Models/Date.h"

namespace oxbeam {

// Where "now" comes from; tests pass a clock they can set.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;

    // The system clock.
    static const Clock& system();
};

// A clock that stands still until told otherwise.
class FixedClock final : public Clock {
public:
    explicit FixedClock(Date start = Date{}) : current_(start) {}
    Date now() const override { return current_; }
    void set(Date value) { current_ = value; }
    void advance(Date::duration by) { current_ += by; }

private:
    Date current_;
};

} // namespace oxbeam
