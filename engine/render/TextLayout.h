#pragma once
// A text already laid out: glyph quads cut from atlas pages, placed inside the text's box.
// Built once by the text system and shared by every frame that draws it unchanged.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

struct GlyphQuad {
    std::uint16_t page = 0;  // index into TextLayout::pages
    RectI source{};          // pixels of the glyph on that page
    RectF dest{};            // where it goes, relative to the box's top-left corner
    Color color = Color::White();
};

struct TextLayout {
    std::vector<std::shared_ptr<const Image>> pages;
    std::vector<GlyphQuad> quads;
    // The lines' extent inside the box after alignment (may overflow the box).
    RectF bounds{};
    int lineCount = 0;
};

}  // namespace engine
