/*
 * Feeds hand-made SDL events to the translation into pointer events and checks the kind, position,
 * wheel amount and pointer id that come out. Mouse positions pass through as pixels, while touch
 * positions are scaled by the window size given with the call. The translation remembers between
 * calls which finger holds which pointer id, so the order of calls matters and Input is reset
 * between cases and tests.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/host/Input.h"

namespace {

using engine::PointerEvent;
using Kind = engine::PointerEvent::Kind;

class InputTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Input::ResetForTests(); }

    // The zeroed event stands for an ordinary mouse unless which says otherwise; SDL marks mouse
    // events it makes from touches with SDL_TOUCH_MOUSEID.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, not as pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
};

TEST_F(InputTest, MouseAndTouchBecomePointerEventsInWindowPixels) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // SDL reports a flipped wheel with the opposite sign, so the 2 must come out as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;

    // The expected event is compared only where translated is true; the refused rows leave it
    // empty. For the finger, 0.5 of 540 gives 270 and 0.25 of 960 gives 240, with pointer id 1,
    // the first that a finger gets.
    const struct {
        const char* what;
        SDL_Event event;
        bool translated;
        PointerEvent expected;
    } cases[] = {
        {"left button down",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200),
         true,
         {Kind::Down, 100.0f, 200.0f}},
        {"left button up",
         MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 6),
         true,
         {Kind::Up, 5.0f, 6.0f}},
        {"right button is not a tap",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),
         false,
         {}},
        {"mouse made up from a touch",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID),
         false,
         {}},
        {"motion", motion, true, {Kind::Move, 30.0f, 40.0f}},
        {"flipped wheel", wheel, true, {Kind::Wheel, 0.0f, 0.0f, 0.0f, -2.0f}},
        {"finger down scales to the window",
         Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
         true,
         {Kind::Down, 270.0f, 240.0f, 0.0f, 0.0f, 1}},
    };
    for (const auto& c : cases) {
        PointerEvent out;
        EXPECT_EQ(engine::TranslatePointerEvent(c.event, 540, 960, out), c.translated) << c.what;
        if (c.translated) {
            EXPECT_EQ(out, c.expected) << c.what;
        }
        // Frees the pointer id a finger row took, so a row does not depend on those before it.
        engine::Input::ResetForTests();
    }
    // An event that is neither mouse nor touch is refused.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    PointerEvent out;
    EXPECT_FALSE(engine::TranslatePointerEvent(key, 540, 960, out));
}

TEST_F(InputTest, EachFingerKeepsItsPointerIdUntilItIsLifted) {
    PointerEvent out;
    // Only the ids matter here, so the results of the calls go unchecked.
    engine::TranslatePointerEvent(Finger(SDL_FINGERDOWN, 900, 0.1f, 0.1f), 100, 100, out);
    EXPECT_EQ(out.pointerId, 1);
    engine::TranslatePointerEvent(Finger(SDL_FINGERDOWN, 901, 0.2f, 0.2f), 100, 100, out);
    EXPECT_EQ(out.pointerId, 2);
    engine::TranslatePointerEvent(Finger(SDL_FINGERMOTION, 900, 0.3f, 0.3f), 100, 100, out);
    EXPECT_EQ(out.pointerId, 1);
    // The lift still carries the finger's id, so its release can be matched to its press; the id
    // becomes free only afterwards.
    engine::TranslatePointerEvent(Finger(SDL_FINGERUP, 900, 0.3f, 0.3f), 100, 100, out);
    EXPECT_EQ(out.pointerId, 1);
    // Finger 901 is still down and holds 2, so the newcomer gets the freed 1 and not 3.
    engine::TranslatePointerEvent(Finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f), 100, 100, out);
    EXPECT_EQ(out.pointerId, 1) << "the lifted finger's id is free again";
}

}  // namespace
