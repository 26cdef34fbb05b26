#pragma once
// Where the game window sits on the desktop: the first-start size (the largest portrait 9:16
// window that fits the display's usable area), a stored placement put back on the display that
// holds it (shrunk when it no longer fits), and full screen. Placements are the window's inside
// (what SDL calls its position and size); the window manager's frame goes around it and must fit
// as well.
#include <optional>
#include <vector>

struct SDL_Window;

namespace engine {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The title bar and borders the window manager draws around the window (all 0 without one).
struct FrameBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    friend bool operator==(const FrameBorders&, const FrameBorders&) = default;
};

// The largest 9:16 rect inside `usable`, centred in it.
WindowRect FitPortrait(const WindowRect& usable);
// The room left inside `usable` for the window once its frame is drawn around it.
WindowRect InsideFrame(const WindowRect& usable, const FrameBorders& borders);
// `wanted` shrunk about its centre, keeping its shape, until it fits `area`, then moved as
// little as needed to lie inside it. A rect that fits already comes back as it is.
WindowRect ShrinkInto(const WindowRect& wanted, const WindowRect& area);
// The usable area that holds the centre of `placement`: none when that display is gone (a
// monitor that was unplugged does not strand the window off screen).
std::optional<WindowRect> DisplayHolding(const WindowRect& placement,
                                         const std::vector<WindowRect>& usableAreas);

// The usable area (without task bars) of every display.
std::vector<WindowRect> UsableAreas();
// The first display's usable area, when there is a display.
std::optional<WindowRect> PrimaryUsableArea();
// Where the window is now (position and size in screen coordinates).
WindowRect PlacementOf(SDL_Window* window);
// Known only once the window manager has framed the shown window; zeros until then.
FrameBorders BordersOf(SDL_Window* window);
void Place(SDL_Window* window, const WindowRect& placement);
bool IsFullscreen(SDL_Window* window);

}  // namespace engine
