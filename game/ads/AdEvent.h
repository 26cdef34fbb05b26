#pragma once
// An event of the advert back end: listeners are called in subscription order, over a copy
// of the list so a listener may subscribe or clear while it is raised.
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <typename... Args>
class AdEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }
    void Raise(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace game
