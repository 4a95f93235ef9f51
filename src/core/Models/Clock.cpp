/*
 * Provides one shared clock that reads the system time, created on first use.
 */
#include "Models/Clock.h"

namespace oxbeam {

namespace {

class SystemClock final : public Clock {
public:
    Date now() const override { return std::chrono::system_clock::now(); }
};

} // namespace

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}

} // namespace oxbeam
