#include "Models/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace oxbeam {
namespace {

TEST(SignalTest, NotifiesSubscribersUntilTheirSubscriptionEnds)
{
    Signal<int> signal;
    std::vector<int> heard;
    auto first = signal.subscribe([&](int v) { heard.push_back(v); });
    {
        auto second = signal.subscribe([&](int v) { heard.push_back(v * 10); });
        signal.notify(1);
    }
    signal.notify(2);
    first.reset();
    signal.notify(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(signal.subscriberCount(), 0u);
}

TEST(SignalTest, HandlerMayEndItsOwnSubscriptionAndSubscriptionMayOutliveSignal)
{
    Subscription late;
    {
        Signal<> signal;
        int calls = 0;
        std::optional<Subscription> self;
        self = signal.subscribe([&] {
            ++calls;
            self.reset();
        });
        signal.notify();
        signal.notify();
        EXPECT_EQ(calls, 1);
        late = signal.subscribe([] {});
    }
    late.reset(); // the signal is gone; nothing happens
}

// A screen that goes away while a notification runs: the first handler destroys the
// second handler's owner, whose handler must then not run (it would touch freed memory).
TEST(SignalTest, HandlerUnsubscribedByAnEarlierHandlerIsNotCalled)
{
    struct Listener {
        std::vector<int> heard;
        Subscription subscription;
    };
    Signal<int> signal;
    std::unique_ptr<Listener> listener;
    int firstCalls = 0;
    auto first = signal.subscribe([&](int) {
        ++firstCalls;
        listener.reset();
    });
    listener = std::make_unique<Listener>();
    Listener* raw = listener.get();
    listener->subscription = signal.subscribe([raw](int v) { raw->heard.push_back(v); });

    signal.notify(1);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(listener, nullptr);
    EXPECT_EQ(signal.subscriberCount(), 1u);
    signal.notify(2);
    EXPECT_EQ(firstCalls, 2);
}

} // namespace
} // namespace oxbeam
