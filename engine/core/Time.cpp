/*
 * Keeps one process-wide clock that Advance moves on, plus a step that hides the clock's two
 * deltas between BeginStep and EndStep while totals and frame count stay the frame's.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
struct FrameClock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double scaledTotal = 0.0;
    double realTotal = 0.0;
    std::int64_t frames = 0;
    float scale = 1.0f;
};
FrameClock clock;
struct Step {
    bool active = false;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
};
Step step;
}  // namespace

float Time::deltaTime() {
    return step.active ? step.delta : clock.delta;
}
float Time::unscaledDeltaTime() {
    return step.active ? step.unscaledDelta : clock.unscaledDelta;
}
double Time::time() {
    return clock.scaledTotal;
}
double Time::realtimeSinceStartup() {
    return clock.realTotal;
}
std::int64_t Time::frameCount() {
    return clock.frames;
}
float Time::timeScale() {
    return clock.scale;
}
void Time::setTimeScale(float scale) {
    // A negative scale becomes 0, so game time stops rather than running backwards.
    clock.scale = scale < 0.0f ? 0.0f : scale;
}

void Time::BeginStep(float scaledSeconds) {
    // At scale 2, a step of 0.02 reads 0.01 unscaled; scale 0 gives 0 instead of a division by
    // zero.
    step = {true, scaledSeconds, clock.scale > 0.0f ? scaledSeconds / clock.scale : 0.0f};
}
void Time::EndStep() {
    step = {};
}

void Time::Advance(float unscaledSeconds) {
    if (unscaledSeconds < 0.0f) unscaledSeconds = 0.0f;
    clock.unscaledDelta = unscaledSeconds;
    clock.delta = unscaledSeconds * clock.scale;
    clock.scaledTotal += clock.delta;
    clock.realTotal += unscaledSeconds;
    ++clock.frames;
}

void Time::Reset() {
    // The scale returns to 1 as well.
    clock = FrameClock{};
    step = {};
}

}  // namespace engine
