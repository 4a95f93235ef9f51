#include "Models/Signal.h"

#include <gtest/gtest.h>

#include <optional>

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

} // namespace
} // namespace oxbeam
