/*
 * Drives the scheduler with a counter as its callback: schedule() starts a wait, cancel() drops
 * it, and the callback comes from the Qt event loop, so the tests have to turn that loop.
 */
#include "Features/LiveMatch/BotTurnScheduler.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

using namespace std::chrono_literals;

TEST(BotTurnScheduler, WaitsTheBotsHalfSecondUnlessToldOtherwise)
{
    EXPECT_EQ(BotTurnScheduler::standardDelay, 450ms);
    BotTurnScheduler scheduler(BotTurnScheduler::standardDelay, [] {});
    EXPECT_EQ(scheduler.delay(), 450ms);
    EXPECT_FALSE(scheduler.isPending());
}

TEST(BotTurnScheduler, OneWaitAtATimeEachScheduleReplacingThePendingOne)
{
    int due = 0;
    BotTurnScheduler scheduler(0ms, [&due] { ++due; });
    scheduler.schedule();
    scheduler.schedule();
    scheduler.schedule();
    EXPECT_TRUE(scheduler.isPending());
    EXPECT_EQ(due, 0);  // never before the event loop turns
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scheduler.isPending(); }, 5000));
    // Gives a wait left over from the first two calls time to fire; due would then be above 1.
    QTest::qWait(20);
    EXPECT_EQ(due, 1);
}

TEST(BotTurnScheduler, ACancelledWaitEndsWithoutCallingBack)
{
    int due = 0;
    BotTurnScheduler scheduler(0ms, [&due] { ++due; });
    scheduler.schedule();
    scheduler.cancel();
    EXPECT_FALSE(scheduler.isPending());
    // Without turning the loop, a wait that survived the cancel could not show itself.
    QTest::qWait(20);
    EXPECT_EQ(due, 0);
    // A wait can start again after a cancel.
    scheduler.schedule();
    ASSERT_TRUE(QTest::qWaitFor([&] { return due == 1; }, 5000));
}

} // namespace
} // namespace oxbeam
