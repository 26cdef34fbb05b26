#pragma once
// A handle on a started tween. Copyable and cheap; a default-constructed handle names none.
// Settings chain and are meant to be given right after the start:
//
//   engine::Tween t = engine::TweenScale(button, {1, 1, 1}, 0.5f)
//                         .SetEase(engine::Ease::OutBack)
//                         .SetUpdate(engine::TweenClock::Unscaled)
//                         .OnComplete([] { ... });
//   t.Kill();                              // stops where it is; the completion does not run
//   t.Kill(engine::Completion::Run);       // jumps to the end and runs the completion
//
// Every call on a handle whose tween has ended (completed, killed, target destroyed) does
// nothing, so a view may keep a stale handle and kill it without checking.
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenState.h"

namespace engine {

// What Kill does about the tween's end.
enum class Completion {
    Skip,  // leave the value where it is and never run the completion
    Run,   // set the end value and run the completion now
};

class Tween {
public:
    Tween() = default;

    // Started and not yet completed, killed or ended by its target's destruction.
    bool IsActive() const;

    Tween& SetEase(Ease ease);
    // Seconds to wait before the tween begins; its start value is read when it begins.
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(TweenClock clock);
    // Ties the tween to an object: TweenManager::Kill(key) finds it, and once `alive` reads
    // false the tween ends silently (no more writes, no completion). The typed starters set
    // this themselves.
    Tween& SetTarget(const void* key, std::shared_ptr<const bool> alive = nullptr);
    // Runs once, after the end value was written; replaces an earlier callback.
    Tween& OnComplete(std::function<void()> callback);

    void Kill(Completion completion = Completion::Skip);

private:
    friend class TweenManager;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}
    // The tween's record while it is still running, else null.
    detail::TweenState* Running() const;

    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace engine
