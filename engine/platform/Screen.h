#pragma once
// Display settings the game asks for, applied to the window once one exists.

namespace engine {

class Screen {
public:
    // Keep the display awake while the game runs.
    static void SetNeverSleep();
    static bool NeverSleep();
};

}  // namespace engine
