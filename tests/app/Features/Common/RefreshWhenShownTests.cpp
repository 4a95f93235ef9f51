/*
 * Follows one refresher through hidden, shown and hidden again, counting the callback's runs.
 */
#include "Features/Common/RefreshWhenShown.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

TEST(RefreshWhenShown, HiddenChangesWaitForTheNextShowingAndCountOnceThere)
{
    QWidget screen;
    int refreshes = 0;
    RefreshWhenShown refresher(screen, [&] { ++refreshes; });
    // It starts stale, so the first showing does the initial fill.
    EXPECT_TRUE(refresher.isStale());

    refresher.markStale();
    refresher.markStale();
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(refresher.isStale());

    screen.show();
    refresher.showing();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(refresher.isStale());
    // A showing with nothing changed does no work.
    refresher.showing();
    EXPECT_EQ(refreshes, 1);

    // Shown, a change refreshes at once.
    refresher.markStale();
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(refresher.isStale());

    screen.hide();
    refresher.markStale();
    EXPECT_EQ(refreshes, 2);
    // A direct refresh runs the callback even while the screen is hidden and clears the stale
    // mark, so the next showing has nothing left to do.
    refresher.refresh();
    EXPECT_EQ(refreshes, 3);
    EXPECT_FALSE(refresher.isStale());
    EXPECT_EQ(refresher.refreshCount(), 3);
}

} // namespace
} // namespace oxbeam
