#pragma once

#include <functional>

class QWidget;

namespace oxbeam {

// How a library screen follows the store at the least cost: a change while the screen is
// shown refreshes it at once; changes while it is hidden only mark it stale, and its next
// showing refreshes it once. It starts stale, so the first showing fills it.
class RefreshWhenShown {
public:
    RefreshWhenShown(const QWidget& screen, std::function<void()> refresh);

    // Something the screen shows has changed.
    void markStale();
    // From the screen's showEvent: catches up on what changed while it was hidden.
    void showing();
    // Refreshes now, whether stale or not.
    void refresh();

    bool isStale() const { return stale_; }
    int refreshCount() const { return refreshCount_; }

private:
    const QWidget& screen_;
    std::function<void()> refresh_;
    bool stale_ = true;
    int refreshCount_ = 0;
};

} // namespace oxbeam
