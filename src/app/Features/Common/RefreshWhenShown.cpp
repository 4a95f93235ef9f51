/*
 * Runs a refresh callback at once or puts it off, depending on whether the watched widget is
 * visible.
 */
#include "Features/Common/RefreshWhenShown.h"

#include <QWidget>

#include <utility>

namespace oxbeam {

RefreshWhenShown::RefreshWhenShown(const QWidget& screen, std::function<void()> refresh)
    : screen_(screen), refresh_(std::move(refresh))
{
}

void RefreshWhenShown::markStale()
{
    stale_ = true;
    if (screen_.isVisible()) refresh();
}

void RefreshWhenShown::showing()
{
    if (stale_) refresh();
}

void RefreshWhenShown::refresh()
{
    // Cleared before the callback runs, so that a change marked during it isn't wiped out
    // afterwards.
    stale_ = false;
    ++refreshCount_;
    refresh_();
}

} // namespace oxbeam
