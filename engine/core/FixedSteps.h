#pragma once
// Advances a simulation in fixed steps of game time, however long the frames are. Each frame
// adds its scaled time (Time::deltaTime); every whole step that has come due runs the same
// update, with Time::deltaTime() the step and the UTC clock (Clock) set back by the steps still
// to play in this frame. A loop that slept therefore pays, when it wakes, exactly what fell due
// meanwhile, in the order a loop drawing every frame would have. At the headless frame time of
// 1/60 s each frame is one step, as before.
#include <cstdint>
#include <functional>

namespace engine {

class FixedSteps {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;
    // Game time beyond this is dropped rather than played (a machine woken from suspend): the
    // absence is the offline earnings' to pay, and a frame must not freeze catching up.
    static constexpr double kMostBehindSeconds = 60.0;

    // Runs `step` once for each step due by the end of this frame's time, adding that time on
    // the first call of a frame only: a handler of the frame's events may catch up before the
    // frame's own update does. Returns how many steps ran.
    int CatchUp(const std::function<void()>& step);
    // Game time not yet played, less than a step (or, for a frame a hair short, a hair less
    // than nothing).
    double behind() const { return behind_; }

private:
    double behind_ = 0.0;
    std::int64_t frameAdded_ = -1;  // Time::frameCount() whose time is in behind_
};

}  // namespace engine
