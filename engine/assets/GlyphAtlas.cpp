/*
 * Packs glyph bitmaps onto pages in shelves, left to right and then downwards. Insert has Place
 * reserve a spot, growing the last page or adding a new one as needed, then copies the pixels
 * there. Earlier pages are never revisited, so the shelf position describes the last page alone.
 */
#include "engine/assets/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <bit>

namespace engine {

int GlyphAtlas::HeightFor(int rows) const {
    return static_cast<int>(
        std::min(std::bit_ceil(static_cast<unsigned>(rows)), static_cast<unsigned>(pageSide_)));
}

std::optional<RectI> GlyphAtlas::Place(int w, int h) {
    const int paddedW = w + kPadding, paddedH = h + kPadding;
    // Refused before the shelf position changes, as even an empty page could not hold it.
    if (paddedW > pageSide_ || paddedH > pageSide_) return std::nullopt;
    if (!pages_.empty() && shelfX_ + paddedW > pageSide_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + paddedH > pageSide_) {
        auto page = Image::Create(pageSide_, HeightFor(paddedH));
        if (!page) return std::nullopt;
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    // The shelf is known to fit within pageSide_ here, so the capped height is enough.
    if (Image& page = *pages_.back(); shelfY_ + paddedH > page.Height()) {
        if (!page.GrowTo(HeightFor(shelfY_ + paddedH))) return std::nullopt;
    }
    const RectI placed{shelfX_ + kPadding, shelfY_ + kPadding, w, h};
    shelfX_ += paddedW;
    shelfHeight_ = std::max(shelfHeight_, paddedH);
    return placed;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Insert(SDL_Surface* bitmap, const RectI& area) {
    const auto placed = Place(area.w, area.h);
    if (!placed) return std::nullopt;
    Image& page = *pages_.back();
    SDL_Rect from{area.x, area.y, area.w, area.h};
    SDL_Rect to{placed->x, placed->y, area.w, area.h};
    // Without blending, the copy carries the bitmap's alpha over unchanged instead of mixing it
    // with the page.
    SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(bitmap, &from, page.MutableSurface(), &to);
    page.MarkChanged();
    return Slot{static_cast<int>(pages_.size()) - 1, *placed};
}

}  // namespace engine
