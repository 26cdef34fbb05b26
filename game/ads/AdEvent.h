#pragma once
// An event of the advert back end: listeners are called in subscription order, over a copy
// of the list so a listener may subscribe or end while it is raised. A listener ended during a
// raise is not called after that; a subscription may outlive its event.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Ends its listener when it is destroyed (or on End).
class [[nodiscard]] AdSubscription {
public:
    AdSubscription() = default;
    explicit AdSubscription(std::function<void()> end) : end_(std::move(end)) {}
    AdSubscription(AdSubscription&& other) noexcept : end_(std::exchange(other.end_, {})) {}
    AdSubscription& operator=(AdSubscription&& other) noexcept {
        if (this != &other) {
            End();
            end_ = std::exchange(other.end_, {});
        }
        return *this;
    }
    AdSubscription(const AdSubscription&) = delete;
    AdSubscription& operator=(const AdSubscription&) = delete;
    ~AdSubscription() { End(); }

    void End() {
        if (end_) std::exchange(end_, {})();
    }

private:
    std::function<void()> end_;
};

template <typename... Args>
class AdEvent {
public:
    using Listener = std::function<void(Args...)>;

    AdSubscription Subscribe(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
        slots_->push_back(slot);
        return AdSubscription([list = std::weak_ptr<Slots>(slots_), weak = std::weak_ptr(slot)] {
            const std::shared_ptr<Slot> ended = weak.lock();
            if (!ended) return;
            ended->live = false;
            if (const std::shared_ptr<Slots> slots = list.lock()) std::erase(*slots, ended);
        });
    }
    void Raise(Args... args) const {
        const Slots snapshot = *slots_;
        for (const std::shared_ptr<Slot>& slot : snapshot)
            if (slot->live) slot->listener(args...);
    }

private:
    struct Slot {
        Listener listener;
        bool live;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace game
