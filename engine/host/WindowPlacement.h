#pragma once
// Where the game window sits on the desktop: the first-start size (the largest portrait 9:16
// window that fits the display's usable area), a stored placement put back only when it still
// fits a display, and full screen.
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

// The largest 9:16 rect inside `usable`, centred in it.
WindowRect FitPortrait(const WindowRect& usable);
// True when `placement` lies wholly inside one of the usable areas (a monitor that was
// unplugged, or a resolution that shrank, does not strand the window off screen).
bool FitsOnADisplay(const WindowRect& placement, const std::vector<WindowRect>& usableAreas);

// The usable area (without task bars) of every display.
std::vector<WindowRect> UsableAreas();
// The first display's usable area, when there is a display.
std::optional<WindowRect> PrimaryUsableArea();
// Where the window is now (position and size in screen coordinates).
WindowRect PlacementOf(SDL_Window* window);
void Place(SDL_Window* window, const WindowRect& placement);
bool IsFullscreen(SDL_Window* window);
// Full screen at the desktop's resolution, or back to the window.
void ToggleFullscreen(SDL_Window* window);

}  // namespace engine
