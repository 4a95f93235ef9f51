#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace oxbeam {

// Ends a subscription when destroyed (or on reset()). Outliving the signal is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (cancel_) std::exchange(cancel_, {})();
    }

private:
    std::function<void()> cancel_;
};

// How the core's observable objects announce a change: readers subscribe a handler and
// keep the Subscription for as long as they want to hear. Single-threaded, like its owners.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription subscribe(Handler handler)
    {
        const std::size_t key = nextKey_++;
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        slots_->push_back({key, entry});
        std::weak_ptr<std::vector<Slot>> weak = slots_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weak, weakEntry, key] {
            if (auto ended = weakEntry.lock()) ended->subscribed = false;
            if (auto live = weak.lock()) {  // not "slots": a Qt keyword macro
                std::erase_if(*live, [key](const Slot& slot) { return slot.key == key; });
            }
        });
    }

    // Handlers may subscribe or unsubscribe while being called; a handler added during
    // a notification first hears the next one, and one unsubscribed during it (by an
    // earlier handler, say while destroying its owner) is not called any more.
    void notify(const Args&... args) const
    {
        const auto current = *slots_;
        for (const auto& slot : current) {
            if (slot.entry->subscribed) slot.entry->handler(args...);
        }
    }

    std::size_t subscriberCount() const { return slots_->size(); }

private:
    struct Entry {
        Handler handler;
        bool subscribed;
    };
    struct Slot {
        std::size_t key;
        std::shared_ptr<Entry> entry;
    };
    std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
    std::size_t nextKey_ = 0;
};

} // namespace oxbeam
