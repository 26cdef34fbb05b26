#pragma once
// The record of one running tween, shared by its manager and its handles (internal).
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenTrack.h"

namespace engine {

// Which frame time a tween (or an animator) advances by: game time, which stops when the time
// scale is 0, or real time, which windows use so they still animate while the game is paused.
enum class TweenClock { Scaled, Unscaled };

namespace detail {

struct TweenState {
    std::unique_ptr<TweenTrack> track;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // since the start, delay included
    Ease ease = kDefaultEase;
    TweenClock clock = TweenClock::Scaled;
    const void* targetKey = nullptr;
    std::shared_ptr<const bool> targetAlive;  // null: no target to outlive
    std::function<void()> onComplete;
    bool begun = false;
    bool finished = false;  // completed or killed

    bool TargetGone() const { return targetAlive && !*targetAlive; }
};

}  // namespace detail
}  // namespace engine
