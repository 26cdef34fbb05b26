#pragma once
// One font at one pixel size, with every glyph it rasterised so far kept in its own atlas.
// A glyph is drawn once (one code point at a time, white with alpha, coloured when drawn);
// after that its metrics and atlas place are looked up. A character the font lacks is drawn
// from another installed font that has it, into the same atlas, on the same baseline.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/FontFile.h"
#include "engine/assets/GlyphAtlas.h"
#include "engine/assets/SharedFont.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Glyph {
    int advance = 0;
    bool hasBitmap = false;  // spaces and other blank glyphs have none
    int page = 0;
    RectI source;     // its pixels on the atlas page
    int offsetX = 0;  // bitmap's left edge from the pen position
    int offsetY = 0;  // bitmap's top edge from the top of the face's line
};

class FontFace {
public:
    // None (error logged) when the file cannot be opened at this size.
    static std::unique_ptr<FontFace> Open(const FontFile& file, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int PixelSize() const { return pixelSize_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }  // below the baseline, positive
    int LineHeight() const { return lineHeight_; }

    // The glyph of the code point, rasterised on first use.
    const Glyph& Get(char32_t codePoint);
    // Whether the font or a fallback has a glyph for the code point (else it draws a box).
    bool Provides(char32_t codePoint);
    std::size_t RasterisedCount() const { return glyphs_.size(); }
    const GlyphAtlas& Atlas() const { return atlas_; }

private:
    FontFace(std::shared_ptr<SharedFont> font, int pixelSize);
    Glyph Rasterise(char32_t codePoint);
    // The font that draws the code point: this face's own, else a fallback opened at the same
    // size, else this face's own (its missing-glyph box). Set to this face's size.
    TTF_Font* FontFor(char32_t codePoint);

    std::shared_ptr<SharedFont> font_;
    // Fallback fonts, by file and face; null for a file that failed to open.
    std::unordered_map<std::string, std::shared_ptr<SharedFont>> fallbacks_;
    int pixelSize_;
    int ascent_;
    int descent_;
    int lineHeight_;
    GlyphAtlas atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
