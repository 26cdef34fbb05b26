/*
 * Gathers pointer events between frames and shows them one frame at a time. Queue appends to one
 * list, and BeginFrame swaps it into the list that readers see and updates the last known
 * position. TranslatePointerEvent only converts an SDL event and leaves the queueing to its
 * caller, but it reads that shared position for wheel events and keeps the table of fingers that
 * are down.
 */
#include "engine/host/Input.h"

#include <SDL.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct InputState {
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> frame;
    float x = 0.0f;
    float y = 0.0f;
    // SDL finger ids to our small pointer ids, while the finger is down.
    std::map<SDL_FingerID, int> fingers;
};

InputState& State() {
    static InputState state;
    return state;
}

// Gives a new finger the smallest id not in use. With ids 1 and 2 down, lifting the first frees 1,
// and the next finger gets 1 again, not 3.
int PointerIdForFinger(SDL_FingerID finger, bool down) {
    auto& fingers = State().fingers;
    if (auto found = fingers.find(finger); found != fingers.end()) return found->second;
    if (!down) return 1;  // a finger we never saw go down
    int id = 1;
    while (
        std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers[finger] = id;
    return id;
}

}  // namespace

void Input::Queue(const PointerEvent& event) {
    State().queued.push_back(event);
}

void Input::BeginFrame() {
    InputState& state = State();
    // The swap keeps the memory of both lists. The old frame's events then sit in `queued` and
    // must be cleared, or they would be delivered again.
    state.frame.swap(state.queued);
    state.queued.clear();
    for (const PointerEvent& event : state.frame) {
        // A wheel event carries the position known when it was translated. After a move from 10 to
        // 50 in the same frame it would set x back to 10.
        if (event.kind == PointerEvent::Kind::Wheel) continue;
        state.x = event.x;
        state.y = event.y;
    }
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    return State().frame;
}
float Input::pointerX() {
    return State().x;
}
float Input::pointerY() {
    return State().y;
}
void Input::ResetForTests() {
    State() = InputState{};
}

bool TranslatePointerEvent(const SDL_Event& event, int windowWidth, int windowHeight,
                           PointerEvent& out) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            out = {event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                   static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            out = {Kind::Move, static_cast<float>(event.motion.x),
                   static_cast<float>(event.motion.y)};
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // SDL negates the steps of a flipped wheel, so y = -1 becomes 1 again here.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out = {Kind::Wheel, State().x, State().y, flip * static_cast<float>(event.wheel.x),
                   flip * static_cast<float>(event.wheel.y)};
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                              : event.type == SDL_FINGERUP ? Kind::Up
                                                           : Kind::Move;
            // SDL gives touch positions as fractions of the window: 0.5 across a width of 540 is
            // 270.
            out = {kind, event.tfinger.x * static_cast<float>(windowWidth),
                   event.tfinger.y * static_cast<float>(windowHeight)};
            out.pointerId = PointerIdForFinger(event.tfinger.fingerId, kind == Kind::Down);
            // Erased only after the lookup, so the Up event still carries the id of its Down.
            if (kind == Kind::Up) State().fingers.erase(event.tfinger.fingerId);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
