#pragma once
// SIGINT, SIGTERM and SIGHUP (Ctrl+C, a system shutdown, a closed terminal) ask the game to
// quit as the player would, so that the final save is made. A second signal of the same kind
// ends the process at once, for a game that no longer gets to its quit.
namespace engine {

class QuitSignals {
public:
    // Before the display starts, which then leaves the handlers in place.
    static void Catch();
    // Whether one of them came since Catch.
    static bool Received();
};

}  // namespace engine
