#include "game/screens/CycleBar.h"

#include <algorithm>
#include <cmath>

namespace game {

CycleBarShow CycleBarAt(float secondsIntoCycle, float cycleSeconds) {
    CycleBarShow show;
    if (!(cycleSeconds > 0.0f)) return show;
    if (cycleSeconds < kSteadyCycleBelow) {
        show.fill = 1.0f;
        show.steady = true;
        show.payoutsPerSecond = 1.0 / cycleSeconds;
        return show;
    }
    const double into = std::clamp<double>(secondsIntoCycle, 0.0, cycleSeconds);
    const double step = static_cast<double>(cycleSeconds) / kCycleBarSteps;
    // The small allowance keeps a float time that lands on a step from reading as the one before.
    const double steps = std::floor(into / step + 1e-6);
    show.fill = static_cast<float>(std::min(1.0, steps / kCycleBarSteps));
    show.nextStepIn = (steps + 1.0) * step - into;
    return show;
}

}  // namespace game
