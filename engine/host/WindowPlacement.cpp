/*
 * Splits window placement into plain integer arithmetic on rectangles and thin wrappers around
 * SDL's display and window calls. The arithmetic functions touch no SDL state, so they can be run
 * on made-up rectangles. The SDL side supplies their input, usable areas and border sizes, and
 * Place applies a resulting rectangle to a window.
 */
#include "engine/host/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

WindowRect FitPortrait(const WindowRect& usable) {
    // Width from the height first; if that is too wide, the height from the width.
    int height = usable.height;
    // Integer division rounds down: a usable height of 1040 gives a width of 585. In a 500x1000
    // area the width 562 is too much, so it becomes 500 and the height 888.
    int width = height * 9 / 16;
    if (width > usable.width) {
        width = usable.width;
        height = width * 16 / 9;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
            height};
}

WindowRect InsideFrame(const WindowRect& usable, const FrameBorders& borders) {
    return {usable.x + borders.left, usable.y + borders.top,
            std::max(usable.width - borders.left - borders.right, 1),
            std::max(usable.height - borders.top - borders.bottom, 1)};
}

WindowRect ShrinkInto(const WindowRect& wanted, const WindowRect& area) {
    WindowRect fitted = wanted;
    if (wanted.width > area.width || wanted.height > area.height) {
        // The tighter side sets one scale for both: 900x1600 in an area 1920x800 gives 0.5, so
        // 450x800, with x moved right by 225 to keep the centre.
        const double scale = std::min(static_cast<double>(area.width) / wanted.width,
                                      static_cast<double>(area.height) / wanted.height);
        fitted.width = std::clamp(static_cast<int>(wanted.width * scale), 1, area.width);
        fitted.height = std::clamp(static_cast<int>(wanted.height * scale), 1, area.height);
        fitted.x = wanted.x + (wanted.width - fitted.width) / 2;
        fitted.y = wanted.y + (wanted.height - fitted.height) / 2;
    }
    // The size fits by now, so the upper bound is not below the lower one, which std::clamp
    // requires.
    fitted.x = std::clamp(fitted.x, area.x, area.x + area.width - fitted.width);
    fitted.y = std::clamp(fitted.y, area.y, area.y + area.height - fitted.height);
    return fitted;
}

std::optional<WindowRect> DisplayHolding(const WindowRect& placement,
                                         const std::vector<WindowRect>& usableAreas) {
    if (placement.width <= 0 || placement.height <= 0) return std::nullopt;
    const int cx = placement.x + placement.width / 2;
    const int cy = placement.y + placement.height / 2;
    for (const WindowRect& area : usableAreas) {
        // Right and bottom edges are exclusive, so a centre on the line between two adjoining
        // displays belongs to just one.
        if (cx >= area.x && cy >= area.y && cx < area.x + area.width && cy < area.y + area.height)
            return area;
    }
    return std::nullopt;
}

std::vector<WindowRect> UsableAreas() {
    std::vector<WindowRect> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        // A display whose query fails is skipped, so positions in the list can differ from SDL's
        // display indices.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

std::optional<WindowRect> PrimaryUsableArea() {
    const std::vector<WindowRect> areas = UsableAreas();
    if (areas.empty()) return std::nullopt;
    return areas.front();
}

WindowRect PlacementOf(SDL_Window* window) {
    WindowRect rect;
    SDL_GetWindowPosition(window, &rect.x, &rect.y);
    SDL_GetWindowSize(window, &rect.width, &rect.height);
    return rect;
}

FrameBorders BordersOf(SDL_Window* window) {
    FrameBorders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

void Place(SDL_Window* window, const WindowRect& placement) {
    SDL_SetWindowSize(window, placement.width, placement.height);
    SDL_SetWindowPosition(window, placement.x, placement.y);
}

bool IsFullscreen(SDL_Window* window) {
    // SDL's desktop full screen flag includes this bit, so both full screen modes count.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace engine
