/*
 * Rasterises glyphs on demand and remembers each one with its place in the face's atlas. Get looks
 * in the map first and calls Rasterise on a miss; that asks FontFor which font draws the
 * character, renders it, trims the bitmap to its ink and inserts it into the atlas. Glyphs from
 * fallback fonts are shifted so that they share this face's baseline.
 */
#include "engine/assets/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <bit>
#include <string>

#include "engine/assets/FontLocator.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Room for a few hundred glyphs of the size on one page.
int PageSideFor(int pixelSize) {
    // Sixteen glyph sizes across, rounded up to a power of two and clamped: 24 px gives 384, so
    // 512; 200 px gives 3200, then 4096, cut to 2048.
    const unsigned wanted = static_cast<unsigned>(pixelSize) * 16u;
    return static_cast<int>(std::clamp(std::bit_ceil(wanted), 256u, 2048u));
}

// The smallest rectangle holding every pixel that is not fully transparent.
std::optional<RectI> InkBounds(const SDL_Surface* s) {
    // The bounds start inside out, so right stays -1 when no pixel has alpha. Alpha is read from
    // the top byte of 32-bit pixels, which requires the ARGB8888 format that Rasterise ensures.
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    // Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return RectI{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const FontFile& file, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("FONT: cannot start SDL_ttf: ") + TTF_GetError());
        return nullptr;
    }
    auto font = SharedFont::Open(file.path.string(), file.faceIndex, pixelSize);
    if (!font) {
        Log::Error("FONT: cannot open " + file.path.string() + " at " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<FontFace>(new FontFace(std::move(font), pixelSize));
}

FontFace::FontFace(std::shared_ptr<SharedFont> font, int pixelSize)
    : font_(std::move(font)),
      pixelSize_(pixelSize),
      ascent_(TTF_FontAscent(font_->At(pixelSize))),
      descent_(-TTF_FontDescent(font_->At(pixelSize))),
      lineHeight_(TTF_FontLineSkip(font_->At(pixelSize))),
      atlas_(PageSideFor(pixelSize)) {}

FontFace::~FontFace() = default;

TTF_Font* FontFace::FontFor(char32_t codePoint) {
    TTF_Font* own = font_->At(pixelSize_);
    // Control characters stay with the face's own font and never start a search for a fallback.
    if (codePoint < 0x20 || TTF_GlyphIsProvided32(own, codePoint)) return own;
    const std::optional<FontFile> other = FontLocator::FindCovering(codePoint);
    if (!other) return own;
    const std::string key = other->path.string() + "#" + std::to_string(other->faceIndex);
    // The null entry goes in before the open, so a file that fails is tried and warned about once;
    // later characters that map to it get the face's own font. The face index in the key keeps
    // faces of one collection apart.
    auto [slot, added] = fallbacks_.try_emplace(key, nullptr);
    if (added) {
        slot->second = SharedFont::Open(other->path.string(), other->faceIndex, pixelSize_);
        if (!slot->second)
            Log::Warning("FONT: cannot open fallback " + key + ": " + TTF_GetError());
    }
    return slot->second ? slot->second->At(pixelSize_) : own;
}

bool FontFace::Provides(char32_t codePoint) {
    return TTF_GlyphIsProvided32(FontFor(codePoint), codePoint) != 0;
}

const Glyph& FontFace::Get(char32_t codePoint) {
    // A glyph that failed to render is stored as well and not retried. References handed out
    // survive later insertions, since unordered_map does not move its elements.
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    return glyphs_.emplace(codePoint, Rasterise(codePoint)).first->second;
}

Glyph FontFace::Rasterise(char32_t codePoint) {
    Glyph glyph;
    TTF_Font* font = FontFor(codePoint);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
        return glyph;
    SDL_Surface* cell = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (cell && cell->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(cell, SDL_PIXELFORMAT_ARGB8888, 0);
        // The old surface is freed even if the conversion failed; the null result is then caught
        // by the check below, and the glyph keeps its advance without a bitmap.
        SDL_FreeSurface(cell);
        cell = converted;
    }
    if (!cell) return glyph;
    // SDL_ttf puts the pen at x = max(0, -minX) of the cell and the baseline at the ascent.
    const int penX = std::max(0, -minX);
    if (const auto ink = InkBounds(cell)) {
        if (const auto slot = atlas_.Insert(cell, *ink)) {
            glyph.hasBitmap = true;
            glyph.page = slot->page;
            glyph.source = slot->rect;
            // With minX = -2 the pen is at column 2, so ink at column 0 gets offsetX -2.
            // Vertically, ink at row 6 of a fallback with ascent 24, in a face with ascent 20,
            // gets offsetY 6 + 20 - 24 = 2.
            glyph.offsetX = ink->x - penX;
            // A fallback's cell has its own ascent above the baseline.
            glyph.offsetY = ink->y + ascent_ - TTF_FontAscent(font);
        }
    }
    SDL_FreeSurface(cell);
    return glyph;
}

}  // namespace engine
