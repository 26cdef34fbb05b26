#pragma once
// Keyboard presses of one frame. The host fills them from the window's key events; tests and
// the script driver may queue their own. Only the keys the game answers to are kept.
#include <vector>

union SDL_Event;

namespace engine {

enum class Key { Escape, Tab, Enter, Space, M, F11 };

struct KeyPress {
    Key key = Key::Escape;
    bool shift = false;

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

class Keys {
public:
    // Adds a press for the next frame.
    static void Queue(const KeyPress& press);
    // Host, at the start of a frame: the queued presses become this frame's.
    static void BeginFrame();
    static const std::vector<KeyPress>& presses();
    static void ResetForTests();
};

// A key-down event of a key the game answers to; false for anything else. Held keys repeat
// only for Tab, so focus can run along a row.
bool TranslateKeyEvent(const SDL_Event& event, KeyPress& out);

}  // namespace engine
