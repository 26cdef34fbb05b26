#pragma once
// UTC wall clock for persisted timers. Tests (and scripts) pin it and move it on without sleeping.
#include <optional>

namespace engine {

class Clock {
public:
    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction (less the seconds behind).
    static double NowUnixSeconds();
    // The system's clock, pinned or not (a recording follows it).
    static double SystemUnixSeconds();

    // Pin the clock at a moment; while pinned it only moves through AdvanceSeconds.
    static void SetUnixSeconds(double seconds);
    // Move the clock on (or back, with a negative value). Pins the system time first if needed.
    static void AdvanceSeconds(double seconds);
    // Follow the system clock again.
    static void UseSystemClock();
    static bool IsPinned();
    // Fixed steps only (FixedSteps): NowUnixSeconds() reads this many seconds earlier, the
    // moment a step that is played late belongs to; 0 again when the step is done.
    static void SetBehindSeconds(double seconds);
};

}  // namespace engine
