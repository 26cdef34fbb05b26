#pragma once
// What the windowed loop may sleep through. Over a frame, whatever has work coming says so:
// EveryFrame() for work at the normal frame rate (something earns, moves or is held down),
// InGameSeconds / InRealSeconds for one moment ahead. The host begins every frame with nothing
// asked; when frames in a row have asked for no frame and had no input, it waits for events
// until the first moment asked (Host.h). Saying nothing means "nothing until the next event".
// AtOnce() asks for the next frame straight away, without the frame rate's pause.
#include <limits>

namespace engine {

class FrameDemand {
public:
    static constexpr double kNothingDue = std::numeric_limits<double>::infinity();

    static void EveryFrame();
    // Due once this much scaled time (Time::deltaTime) has passed; never at a time scale of 0.
    static void InGameSeconds(double seconds);
    // Due once this much real time (Time::unscaledDeltaTime) has passed.
    static void InRealSeconds(double seconds);
    // The next frame now, not a frame period later: for work split over frames that shows
    // nothing worth pacing until it is done (the loading of the game's tables).
    static void AtOnce();

    // Host only: a new frame, nothing asked yet.
    static void BeginFrame();
    // Real seconds from now to the first moment asked this frame: 0 when the next frame is
    // wanted at the normal rate, kNothingDue when nothing was asked.
    static double SecondsUntilDue();
    // Whether a frame this frame asked for the next one at once.
    static bool AtOnceAsked();
};

}  // namespace engine
