/*
 * Keeps the list of started tweens and moves them forward. Start appends a record; Step advances
 * each one until it ends in Finish. Ending only sets a flag: records leave the list in
 * DropFinished, once no loop over it is on the call stack, because a completion may start or kill
 * tweens in the middle of a loop.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/FrameDemand.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

void Finish(TweenState& tween, Completion completion) {
    // Marked before anything else, so a completion that kills this tween or its target again finds
    // it ended and cannot recurse.
    tween.finished = true;
    if (completion == Completion::Skip || tween.TargetGone()) return;
    // A tween ended during its delay has not read its start value yet, and a relative track works
    // out its end from that value.
    if (!tween.begun) {
        tween.begun = true;
        tween.track->Begin();
    }
    tween.track->Apply(1.0f);
    // Moved out first: the callback may start or kill tweens, this one's handle included.
    if (auto callback = std::exchange(tween.onComplete, nullptr)) callback();
}

}  // namespace detail

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

Tween TweenManager::Start(std::unique_ptr<TweenTrack> track, float duration) {
    auto state = std::make_shared<detail::TweenState>();
    state->track = std::move(track);
    state->duration = duration > 0.0f ? duration : 0.0f;
    tweens_.push_back(state);
    FrameDemand::EveryFrame();
    return Tween(state);
}

int TweenManager::Kill(const void* target, Completion completion) {
    if (target == nullptr) return 0;  // untied tweens are only reached through their handles
    int killed = 0;
    ++busy_;
    // By index: a completion may start tweens and grow the list.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The record lives on the heap, so this reference holds even when a completion makes the
        // list reallocate.
        detail::TweenState& tween = *tweens_[i];
        if (tween.finished || tween.targetKey != target) continue;
        detail::Finish(tween, completion);
        ++killed;
    }
    --busy_;
    DropFinished();
    return killed;
}

void TweenManager::KillAll() {
    for (auto& tween : tweens_) tween->finished = true;
    DropFinished();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const auto& tween) { return !tween->finished && !tween->TargetGone(); }));
}

void TweenManager::Step() {
    ++busy_;
    const std::size_t count = tweens_.size();  // later starts wait for the next Step
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenState* tween = tweens_[i].get();
        if (tween->finished) continue;
        if (tween->TargetGone()) {
            tween->finished = true;
            continue;
        }
        Advance(*tween);
    }
    --busy_;
    DropFinished();
    // Tweens move something on screen every frame, their delays included.
    if (!tweens_.empty()) FrameDemand::EveryFrame();
}

void TweenManager::Advance(detail::TweenState& tween) {
    tween.elapsed +=
        tween.clock == TweenClock::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (tween.elapsed < tween.delay) return;
    if (!tween.begun) {
        tween.begun = true;
        tween.track->Begin();
    }
    const float run = tween.elapsed - tween.delay;
    // A duration of 0 always passes this test, so the division below never sees it. With elapsed
    // 0.5, delay 0.2 and duration 1.2, run is 0.3 and the progress 0.25.
    if (run >= tween.duration) {
        detail::Finish(tween, Completion::Run);
        return;
    }
    tween.track->Apply(Evaluate(tween.ease, run / tween.duration));
}

void TweenManager::DropFinished() {
    // Erasing now would shift the indices an outer Step or Kill is using; the outermost one sweeps
    // after lowering busy_ to 0.
    if (busy_ > 0) return;
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished; });
}

}  // namespace engine
