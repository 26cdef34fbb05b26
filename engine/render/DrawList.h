#pragma once
// What one frame shows, in window pixels, back to front. The UI builds it; a renderer draws it.
#include <cstdint>
#include <vector>

namespace engine {

struct DrawItem {
    // Filled in by the renderer's owner as the UI grows (sprites, text runs, rectangles).
};

struct DrawList {
    std::vector<DrawItem> items;
    // Bumped by the builder whenever anything on screen changed; a renderer skips a frame
    // whose revision it has already drawn.
    std::uint64_t revision = 0;
};

}  // namespace engine
