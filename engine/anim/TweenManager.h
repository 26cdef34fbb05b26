#pragma once
// Runs tweens. Main() is the process-wide manager the host steps once per frame (after the
// routines, before layout); the tween starters put their tweens on it.
//
// Timing: each Step advances every running tween by the frame's scaled or unscaled delta
// (Time), as the tween asks. A tween of duration d completes in the first Step at which d
// seconds (after its delay) have gone by, writing its exact end value before its completion
// runs. A duration of 0 (or less) completes in the next Step, whatever that frame's length.
// Tweens started during a Step, in a completion say, begin with the next Step; tweens of the
// same value are applied in start order, so the newest one wins a frame.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenTrack.h"

namespace engine {

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Main();

    Tween Start(std::unique_ptr<TweenTrack> track, float duration);

    // Kills every running tween tied to `target` (Tween::SetTarget); returns how many.
    int Kill(const void* target, Completion completion = Completion::Skip);
    // Kills every running tween without completing it.
    void KillAll();

    std::size_t ActiveCount() const;

    // Host only, once per frame after Time::Advance.
    void Step();

private:
    void Advance(detail::TweenState& tween);
    void DropFinished();

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    int busy_ = 0;  // loops over tweens_ on the call stack; finished records wait for the last
};

namespace detail {
// Ends a running tween: with Completion::Run it writes the end value and runs the completion.
void Finish(TweenState& tween, Completion completion);
}  // namespace detail

}  // namespace engine
