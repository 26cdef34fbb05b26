#pragma once
// Whether the screen rests: nobody has touched the game for a few seconds, or its window is
// hidden or has lost the focus. A resting screen shows what changes at a calm rate (numbers
// about twice a second), spawns no decoration and holds decorative motion still, so the loop
// sleeps between those moments. Any input ends the rest at once. The host decides at the
// start of each frame; the game reads it.
namespace engine {

class ScreenRest {
public:
    // How often a resting screen shows what changed (earnings, timers).
    static constexpr double kRefreshSeconds = 0.5;

    static bool IsResting();
    // Host only (and tests standing in for it).
    static void Set(bool resting);
};

}  // namespace engine
