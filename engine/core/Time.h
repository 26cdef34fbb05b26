#pragma once
// The frame clock. The host advances it once per frame; game code reads it where it needs it.
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of the last frame scaled by timeScale, and the same unscaled.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since start, and real (unscaled) seconds since start.
    static double time();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();

    static float timeScale();
    static void setTimeScale(float scale);

    // Fixed steps only (FixedSteps): until EndStep, deltaTime() reads `scaledSeconds` and
    // unscaledDeltaTime() the same at the current scale; the frame's own values come back after.
    static void BeginStep(float scaledSeconds);
    static void EndStep();

    // Host only: start a new frame that lasted `unscaledSeconds`.
    static void Advance(float unscaledSeconds);
    // Back to the state at process start (tests).
    static void Reset();
};

}  // namespace engine
