#pragma once
// Pages of glyph bitmaps packed in shelves (rows of the tallest glyph placed so far). A page
// is as wide as the atlas's side but starts as tall as its first shelf and doubles when a
// shelf does not fit, up to the side; then a new page opens. Most sizes draw a few dozen
// glyphs, and a page of full height for each cost megabytes twice over (image and texture).
// Pages are images, uploaded by renderers when they change.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSide) : pageSide_(pageSide) {}

    struct Slot {
        int page = 0;
        RectI rect;
    };

    // Copy the part `area` of the bitmap in; none when it is larger than a page.
    std::optional<Slot> Insert(SDL_Surface* bitmap, const RectI& area);
    const std::vector<std::shared_ptr<Image>>& Pages() const { return pages_; }

private:
    std::optional<RectI> Place(int w, int h);
    // A page height holding `rows`: the power of two at or above, at most the side.
    int HeightFor(int rows) const;

    static constexpr int kPadding = 1;  // keeps linear filtering from bleeding neighbours in
    int pageSide_;
    std::vector<std::shared_ptr<Image>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
