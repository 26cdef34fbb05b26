/*
 * Returns a pinned time when one is set and the system time otherwise; the pin is shared by the
 * whole process.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {
std::optional<double> pinned;
}  // namespace

double Clock::SystemUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Clock::NowUnixSeconds() {
    return pinned ? *pinned : SystemUnixSeconds();
}
void Clock::SetUnixSeconds(double seconds) {
    pinned = seconds;
}
void Clock::AdvanceSeconds(double seconds) {
    // Starting from the current reading, a clock pinned at 100 and advanced by 5 stays at 105.
    pinned = NowUnixSeconds() + seconds;
}
void Clock::UseSystemClock() {
    pinned.reset();
}
bool Clock::IsPinned() {
    return pinned.has_value();
}

}  // namespace engine
