/*
 * Reads UTC from the system clock or a pinned value, less an offset that applies to both.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {
std::optional<double> pinned;
double behind = 0.0;
}  // namespace

double Clock::SystemUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Clock::NowUnixSeconds() {
    return (pinned ? *pinned : SystemUnixSeconds()) - behind;
}
void Clock::SetUnixSeconds(double seconds) {
    pinned = seconds;
}
void Clock::AdvanceSeconds(double seconds) {
    // Starts from the time without the offset; starting from NowUnixSeconds would have later reads
    // subtract it twice.
    pinned = (pinned ? *pinned : SystemUnixSeconds()) + seconds;
}
void Clock::UseSystemClock() {
    pinned.reset();
}
bool Clock::IsPinned() {
    return pinned.has_value();
}
void Clock::SetBehindSeconds(double seconds) {
    behind = seconds;
}

}  // namespace engine
