/*
 * Checks window placement and key translation against tables of plain values, without opening a
 * window. FitPortrait's result for each usable area is compared with a worked rectangle and then
 * handed to FitsOnADisplay, so the two must agree. The key test fills SDL events by hand and
 * passes them straight to TranslateKeyEvent.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/host/Keys.h"
#include "engine/host/WindowPlacement.h"

namespace engine {
namespace {

TEST(WindowPlacement, TheFirstWindowIsTheLargestPortraitThatFits) {
    struct Case {
        WindowRect usable;
        WindowRect expected;
    };
    // Rectangles read x, y, width, height. For the laptop 728 * 9 / 16 = 409.5 is cut to 409, and
    // the space left over is halved for x: (1366 - 409) / 2 = 478.5, cut to 478.
    const Case cases[] = {
        // A 1366 x 768 laptop whose task bar takes 40 pixels.
        {{0, 0, 1366, 728}, {478, 0, 409, 728}},
        {{0, 0, 1920, 1040}, {667, 0, 585, 1040}},
        // A display narrower than 9:16: the width decides.
        {{0, 0, 540, 1200}, {0, 120, 540, 960}},
        // A second monitor to the right keeps its origin.
        {{1920, 100, 1080, 1820}, {1948, 100, 1023, 1820}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.usable.width << "x" << c.usable.height);
        const WindowRect fitted = FitPortrait(c.usable);
        EXPECT_EQ(fitted, c.expected);
        EXPECT_TRUE(FitsOnADisplay(fitted, {c.usable}));
    }
}

TEST(WindowPlacement, AStoredPlaceIsUsedOnlyWhereItStillFits) {
    const std::vector<WindowRect> displays{{0, 0, 1366, 728}, {1366, 0, 1920, 1040}};
    EXPECT_TRUE(FitsOnADisplay({100, 0, 409, 728}, displays));
    EXPECT_TRUE(FitsOnADisplay({1500, 20, 585, 1000}, displays)) << "on the second display";
    EXPECT_FALSE(FitsOnADisplay({100, 0, 585, 1040}, displays)) << "taller than the laptop";
    EXPECT_FALSE(FitsOnADisplay({3400, 0, 400, 700}, displays)) << "a monitor now unplugged";
    // From x 1200 to 1600 it crosses the seam at 1366; its height of 700 suits both displays, so
    // the seam alone refuses it.
    EXPECT_FALSE(FitsOnADisplay({1200, 0, 400, 700}, displays)) << "across two displays";
    // An empty rectangle at the origin lies within the first display, so its zero size has to be
    // the reason for refusal.
    EXPECT_FALSE(FitsOnADisplay({0, 0, 0, 0}, displays)) << "nothing stored";
}

TEST(Keys, OnlyTheGamesKeysArePressesAndOnlyTabRepeats) {
    struct Case {
        SDL_Keycode code;
        Uint16 mod;
        Uint8 repeat;
        bool accepted;
        KeyPress press;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, 0, 0, true, {Key::Escape, false}},
        {SDLK_TAB, KMOD_LSHIFT, 0, true, {Key::Tab, true}},
        {SDLK_TAB, 0, 1, true, {Key::Tab, false}},
        {SDLK_RETURN, 0, 0, true, {Key::Enter, false}},
        {SDLK_KP_ENTER, 0, 0, true, {Key::Enter, false}},
        {SDLK_SPACE, 0, 0, true, {Key::Space, false}},
        {SDLK_m, 0, 0, true, {Key::M, false}},
        {SDLK_m, 0, 1, false, {}},  // a held M does not flip the sound on and off
        {SDLK_F11, 0, 0, true, {Key::F11, false}},
        {SDLK_a, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.code));
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = c.code;
        event.key.keysym.mod = c.mod;
        event.key.repeat = c.repeat;
        // Made anew for each row, so a press left by the row before cannot pass for this one's.
        KeyPress press;
        ASSERT_EQ(TranslateKeyEvent(event, press), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(press, c.press);
        }
    }
    // Escape counts when pressed, so here the event type alone decides.
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_ESCAPE;
    KeyPress press;
    EXPECT_FALSE(TranslateKeyEvent(up, press));
}

}  // namespace
}  // namespace engine
