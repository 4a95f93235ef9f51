#include "Features/LiveMatch/BotTurnScheduler.h"

#include <utility>

namespace oxbeam {

BotTurnScheduler::BotTurnScheduler(std::chrono::milliseconds delay, std::function<void()> onDue, QObject* parent)
    : QObject(parent), delay_(delay), onDue_(std::move(onDue))
{
    timer_.setSingleShot(true);
    // A coarse timer may be 5 % late; the bot's rhythm should not drift with it.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onDue_) onDue_();
    });
}

void BotTurnScheduler::schedule()
{
    timer_.start(delay_);
}

void BotTurnScheduler::cancel()
{
    timer_.stop();
}

} // namespace oxbeam
