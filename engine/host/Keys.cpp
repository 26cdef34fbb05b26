/*
 * Gathers key presses between frames and shows them one frame at a time. Queue appends a press,
 * and BeginFrame replaces the visible list by the queued ones. TranslateKeyEvent touches none of
 * this state; its caller queues the result.
 */
#include "engine/host/Keys.h"

#include <SDL.h>

namespace engine {
namespace {

struct KeyState {
    std::vector<KeyPress> queued;
    std::vector<KeyPress> frame;
};

KeyState& State() {
    static KeyState state;
    return state;
}

}  // namespace

void Keys::Queue(const KeyPress& press) {
    State().queued.push_back(press);
}

void Keys::BeginFrame() {
    KeyState& state = State();
    // After the swap `queued` holds the previous frame's presses, which would come back a frame
    // later if they were not cleared.
    state.frame.swap(state.queued);
    state.queued.clear();
}

const std::vector<KeyPress>& Keys::presses() {
    return State().frame;
}

void Keys::ResetForTests() {
    State() = KeyState{};
}

bool TranslateKeyEvent(const SDL_Event& event, KeyPress& out) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keycode code = event.key.keysym.sym;
    const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    Key key;
    switch (code) {
        case SDLK_ESCAPE:
            key = Key::Escape;
            break;
        case SDLK_TAB:
            key = Key::Tab;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Enter;
            break;
        case SDLK_SPACE:
            key = Key::Space;
            break;
        case SDLK_m:
            key = Key::M;
            break;
        case SDLK_F11:
            key = Key::F11;
            break;
        default:
            return false;
    }
    // The key is resolved first because the answer to a repeat depends on it.
    if (event.key.repeat != 0 && key != Key::Tab) return false;
    out = {key, shift};
    return true;
}

}  // namespace engine
