/*
 * Checks window geometry on plain rectangles and key translation on hand-built SDL events, so no
 * window is opened. The geometry tests fit a portrait rectangle into a display's usable area, take
 * the window frame's room off that area, then shrink and move a rectangle that no longer fits. A
 * stored place is matched to a display by its centre. The key test feeds in one event at a time
 * and looks at both the verdict and the press that comes out.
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
    // Halves round down: 728 * 9 / 16 = 409.5 gives width 409, and (1366 - 409) / 2 = 478.5 gives
    // x 478.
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
        EXPECT_EQ(ShrinkInto(fitted, c.usable), fitted) << "fits already";
    }
}

TEST(WindowPlacement, TheFrameTakesItsRoomFromTheUsableArea) {
    // Openbox's frame: a 23-pixel title bar, 1-pixel sides, a 4-pixel bottom edge.
    const FrameBorders openbox{23, 1, 4, 1};
    // The top and left borders move the origin to (1, 23); 768 - 23 - 4 leaves 741 rows and 1366 -
    // 1 - 1 leaves 1364 columns.
    EXPECT_EQ(InsideFrame({0, 0, 1366, 768}, openbox), (WindowRect{1, 23, 1364, 741}));
    EXPECT_EQ(InsideFrame({1366, 40, 1920, 1040}, {}), (WindowRect{1366, 40, 1920, 1040}));
    // The default window as tall as the screen loses the frame's height and stays centred.
    const WindowRect inside = InsideFrame({0, 0, 1366, 768}, openbox);
    const WindowRect fitted = ShrinkInto(FitPortrait({0, 0, 1366, 768}), inside);
    EXPECT_EQ(fitted.height, 741);
    // One pixel of width changes this ratio by 16 / 741, about 0.022, so the tolerance covers no
    // more than rounding to a whole pixel.
    EXPECT_NEAR(fitted.width * 16.0 / fitted.height, 9.0, 0.02);
    EXPECT_NEAR(fitted.x + fitted.width / 2, 683, 1);
    EXPECT_EQ(fitted.y, 23) << "the title bar is on screen";
}

TEST(WindowPlacement, AStoredPlaceThatNoLongerFitsIsShrunkAndMovedOnScreen) {
    const WindowRect laptop{0, 0, 1366, 728};
    struct Case {
        const char* what;
        WindowRect stored;
        WindowRect expected;
    };
    // In the second case the scale is 728 / 1040 = 0.7, so 585 becomes 409 and x becomes 100 +
    // (585 - 409) / 2 = 188. Centring alone would put y at 156; the move on screen then brings it
    // to 0.
    const Case cases[] = {
        {"fits: kept", {100, 0, 409, 728}, {100, 0, 409, 728}},
        {"taller than the laptop now: shrunk about its centre",
         {100, 0, 585, 1040},
         {188, 0, 409, 728}},
        {"hangs off the right edge: moved in", {1200, 10, 400, 700}, {966, 10, 400, 700}},
        {"above the top: moved down", {50, -30, 400, 700}, {50, 0, 400, 700}},
        {"wider than tall, too wide: shrunk keeping its shape",
         {0, 0, 2000, 500},
         {0, 79, 1366, 341}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShrinkInto(c.stored, laptop), c.expected);
    }
}

TEST(WindowPlacement, APlaceBelongsToTheDisplayHoldingItsCentre) {
    const std::vector<WindowRect> displays{{0, 0, 1366, 728}, {1366, 0, 1920, 1040}};
    EXPECT_EQ(DisplayHolding({100, 0, 409, 728}, displays), displays[0]);
    EXPECT_EQ(DisplayHolding({1500, 20, 585, 1000}, displays), displays[1]);
    // The centre is at x = 1200 + 200 = 1400, past the boundary at 1366, although the left edge is
    // on the first display.
    EXPECT_EQ(DisplayHolding({1200, 0, 400, 700}, displays), displays[1]) << "mostly on the right";
    EXPECT_EQ(DisplayHolding({3400, 0, 400, 700}, displays), std::nullopt)
        << "a monitor now unplugged";
    // The point (0, 0) lies on the first display, so it is the empty size that is turned away
    // here.
    EXPECT_EQ(DisplayHolding({0, 0, 0, 0}, displays), std::nullopt) << "nothing stored";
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
        KeyPress press;
        ASSERT_EQ(TranslateKeyEvent(event, press), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(press, c.press);
        }
    }
    // Escape is accepted as a key-down in the table above, so the event type alone causes this
    // refusal.
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_ESCAPE;
    KeyPress press;
    EXPECT_FALSE(TranslateKeyEvent(up, press));
}

}  // namespace
}  // namespace engine
