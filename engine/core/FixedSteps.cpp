#include "engine/core/FixedSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are floats; a hair under a step still counts as one.
constexpr double kSlack = 1e-6;

// The frame's own time and clock come back however the step ends.
struct StepScope {
    explicit StepScope(double behindRealSeconds) {
        Clock::SetBehindSeconds(behindRealSeconds);
        Time::BeginStep(FixedSteps::kStepSeconds);
    }
    ~StepScope() {
        Time::EndStep();
        Clock::SetBehindSeconds(0.0);
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;
};
}  // namespace

int FixedSteps::CatchUp(const std::function<void()>& step) {
    // Counted in exact sixtieths, so frames of half a second are 30 steps; each step itself
    // lasts the float kStepSeconds, as a frame of the headless loop does.
    constexpr double stepSeconds = 1.0 / 60.0;
    if (frameAdded_ != Time::frameCount()) {
        frameAdded_ = Time::frameCount();
        behind_ = std::min(behind_ + Time::deltaTime(), kMostBehindSeconds);
    }
    const int due = static_cast<int>(std::floor((behind_ + kSlack) / stepSeconds));
    behind_ -= due * stepSeconds;
    const float scale = Time::timeScale();
    for (int i = 0; i < due; ++i) {
        // A step played late belongs as many steps before the frame as are still to play; the
        // clock is real time.
        const int later = due - 1 - i;
        const StepScope scope(scale > 0.0f ? later * stepSeconds / scale : 0.0);
        step();
    }
    return due;
}

}  // namespace engine
