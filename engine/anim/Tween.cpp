/*
 * Gives tween handles their behaviour. The setters and Kill first ask Running for the live record
 * and do nothing without one, so an ended tween needs no check by the caller. Setters return the
 * handle itself so that calls chain.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenManager.h"

namespace engine {

detail::TweenState* Tween::Running() const {
    auto state = state_.lock();
    // The manager owns the record, so the raw pointer stays valid while it runs.
    if (!state || state->finished) return nullptr;
    // Asking is enough to end a tween whose target is gone: the record is only marked here, and
    // the manager drops it in a later sweep.
    if (state->TargetGone()) {
        state->finished = true;
        return nullptr;
    }
    return state.get();
}

bool Tween::IsActive() const {
    return Running() != nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* state = Running()) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative delay counts as 0.
    if (auto* state = Running()) state->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetUpdate(TweenClock clock) {
    if (auto* state = Running()) state->clock = clock;
    return *this;
}

Tween& Tween::SetTarget(const void* key, std::shared_ptr<const bool> alive) {
    if (auto* state = Running()) {
        state->targetKey = key;
        state->targetAlive = std::move(alive);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* state = Running()) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(Completion completion) {
    if (auto* state = Running()) detail::Finish(*state, completion);
}

}  // namespace engine
