#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace oxbeam {

// The one pending bot dart of the live screen: a single-shot wait that every schedule()
// replaces and cancel() drops. `onDue` runs on the UI thread when a wait ends uncancelled.
// The delay is a parameter so tests can play bots without waiting.
class BotTurnScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds standardDelay{450};

    BotTurnScheduler(std::chrono::milliseconds delay, std::function<void()> onDue, QObject* parent = nullptr);

    // Starts a fresh wait, dropping the pending one.
    void schedule();
    void cancel();
    bool isPending() const { return timer_.isActive(); }
    std::chrono::milliseconds delay() const { return delay_; }

private:
    std::chrono::milliseconds delay_;
    std::function<void()> onDue_;
    QTimer timer_;
};

} // namespace oxbeam
