/*
 * Works out where a portrait 9:16 window goes and applies it through SDL. Displays are read as
 * plain rectangles, so the fitting and the check of a placement are arithmetic that needs no
 * window. The remaining functions read or change the position, size and fullscreen state of an
 * existing window.
 */
#include "engine/host/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

WindowRect FitPortrait(const WindowRect& usable) {
    // Width from the height first; if that is too wide, the height from the width.
    int height = usable.height;
    // A 1920x1080 area gives 1080 * 9 / 16 = 607, rounded down. A 400x1000 area gives 562, which
    // is too wide, so the window becomes 400x711.
    int width = height * 9 / 16;
    if (width > usable.width) {
        width = usable.width;
        height = width * 16 / 9;
    }
    // An empty area would give a size of 0.
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
            height};
}

bool FitsOnADisplay(const WindowRect& placement, const std::vector<WindowRect>& usableAreas) {
    if (placement.width <= 0 || placement.height <= 0) return false;
    // The window must lie wholly inside one area: one that straddles two displays does not fit,
    // nor does any when the list is empty.
    return std::any_of(usableAreas.begin(), usableAreas.end(), [&](const WindowRect& area) {
        return placement.x >= area.x && placement.y >= area.y &&
               placement.x + placement.width <= area.x + area.width &&
               placement.y + placement.height <= area.y + area.height;
    });
}

std::vector<WindowRect> UsableAreas() {
    std::vector<WindowRect> areas;
    const int count = SDL_GetNumVideoDisplays();
    // SDL returns a negative count on failure; the loop then does not run and the list stays
    // empty.
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

std::optional<WindowRect> PrimaryUsableArea() {
    const std::vector<WindowRect> areas = UsableAreas();
    if (areas.empty()) return std::nullopt;
    // The first display whose bounds could be read, as UsableAreas skips those that fail.
    return areas.front();
}

WindowRect PlacementOf(SDL_Window* window) {
    WindowRect rect;
    SDL_GetWindowPosition(window, &rect.x, &rect.y);
    SDL_GetWindowSize(window, &rect.width, &rect.height);
    return rect;
}

void Place(SDL_Window* window, const WindowRect& placement) {
    SDL_SetWindowSize(window, placement.width, placement.height);
    SDL_SetWindowPosition(window, placement.x, placement.y);
}

bool IsFullscreen(SDL_Window* window) {
    // The desktop fullscreen flag includes this bit, so both kinds of fullscreen are recognised.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void ToggleFullscreen(SDL_Window* window) {
    // 0 returns to a window; the desktop kind fills the screen without changing the display mode.
    SDL_SetWindowFullscreen(window, IsFullscreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
