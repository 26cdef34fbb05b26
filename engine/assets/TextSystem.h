#pragma once
// Text for the UI: one font (the CJK one the system has), a face per pixel size with its
// glyph atlas, and a cache of finished layouts. Works without any renderer: the atlas lives
// in images that renderers upload when they draw.
//
// Cost: an unchanged text is a cache hit (a hash, no allocation); a changed text is laid out
// again from cached glyphs; only code points never seen at that size are rasterised.
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/FontFace.h"
#include "engine/assets/TextLayoutCache.h"
#include "engine/assets/TextLayouter.h"

namespace engine {

class TextSystem final : private FaceSource {
public:
    static constexpr std::size_t kDefaultCacheCapacity = 4096;
    // Sizes kept open at once; a window dragged through many sizes drops the least used ones
    // (layouts made from them keep their atlas pages while they live).
    static constexpr std::size_t kDefaultFaceCapacity = 16;

    // With no font every layout is empty.
    explicit TextSystem(std::optional<FontFile> font,
                        std::size_t cacheCapacity = kDefaultCacheCapacity,
                        std::size_t faceCapacity = kDefaultFaceCapacity);
    ~TextSystem() override;

    // The system's Chinese-capable font; logs an error saying what to install when none is.
    static std::optional<FontFile> FindDefaultFont();

    // The text set in a box of `box` units; `scale` turns units into pixels (see LayoutText).
    std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style,
                                             SizeF box, float scale = 1);
    // The size the text takes, in units (the box's width still wraps it).
    SizeF Measure(std::string_view text, const TextStyle& style, SizeF box, float scale = 1);

    bool HasFont() const { return font_.has_value(); }
    std::size_t RasterisedGlyphCount() const;
    std::size_t CachedLayoutCount() const { return cache_.Size(); }
    std::size_t OpenFaceCount() const { return faces_.size(); }

private:
    struct OpenFace {
        std::unique_ptr<FontFace> face;  // null: that size failed to open
        std::uint64_t lastUse = 0;
    };

    FontFace* FaceFor(int pixelSize) override;
    // Between layouts only: a layout holds glyphs of its faces while it runs.
    void CloseLeastUsedFaces();

    std::optional<FontFile> font_;
    std::map<int, OpenFace> faces_;
    std::size_t faceCapacity_;
    std::uint64_t useClock_ = 0;
    TextLayoutCache cache_;
};

}  // namespace engine
