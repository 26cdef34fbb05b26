#pragma once
// How far a floor's cycle has run, as the bar on its row shows it: drawn from the time into the
// cycle and the cycle's length, so nothing has to push it. A cycle shorter than a few frames
// would flicker between empty and full; it shows a full, steady bar and the payouts a second.
namespace game {

struct CycleBarShow {
    float fill = 0.0f;              // 0..1
    bool steady = false;            // the cycle is too short to show its run
    double payoutsPerSecond = 0.0;  // shown beside a steady bar
    double nextStepIn = 0.0;        // game seconds until the bar visibly moves; 0 when steady
};

// Cycles below this many seconds (six frames at 60 Hz) show a steady bar.
inline constexpr float kSteadyCycleBelow = 0.1f;
// A moving bar is redrawn this many times over one cycle (about a pixel a step).
inline constexpr int kCycleBarSteps = 100;

// `cycleSeconds` of 0 or less (a floor not producing) shows an empty bar that never moves.
CycleBarShow CycleBarAt(float secondsIntoCycle, float cycleSeconds);

}  // namespace game
