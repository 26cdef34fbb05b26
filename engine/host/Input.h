#pragma once
// Pointer input of one frame, in window pixels (origin top left). The host fills it from the
// window's mouse and touch events and from injected events; the UI event system reads it from
// a frame hook.
#include <vector>

union SDL_Event;

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Up, Move, Wheel };
    Kind kind = Kind::Move;
    float x = 0.0f;
    float y = 0.0f;
    // Wheel steps, positive away from the user (up) and to the right.
    float wheelX = 0.0f;
    float wheelY = 0.0f;
    // 0 for the mouse; touches count from 1 in the order they went down.
    int pointerId = 0;

    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

class Input {
public:
    // Adds an event for the next frame (the script driver and tests use it too).
    static void Queue(const PointerEvent& event);
    // Host, at the start of a frame: the queued events become this frame's.
    static void BeginFrame();
    static const std::vector<PointerEvent>& pointerEvents();
    // Where the pointer was last seen.
    static float pointerX();
    static float pointerY();
    static void ResetForTests();
};

// Turns an SDL mouse or touch event into a pointer event for a window of that size; false for
// other events and for mouse events SDL made up from touches (the touch itself counts).
bool TranslatePointerEvent(const SDL_Event& event, int windowWidth, int windowHeight,
                           PointerEvent& out);

}  // namespace engine
