/*
 * Answers each request from the layout cache when it can and otherwise lets LayoutText set the
 * text. LayoutText calls back into FaceFor, which opens a face on a size's first use and stamps it
 * with a running use counter. After the new layout is cached, faces over the capacity are closed.
 */
#include "engine/assets/TextSystem.h"

#include <algorithm>

#include "engine/assets/FontLocator.h"
#include "engine/core/Log.h"

namespace engine {

// Capacity is at least 1, so the face used last is never the one closed.
TextSystem::TextSystem(std::optional<FontFile> font, std::size_t cacheCapacity,
                       std::size_t faceCapacity)
    : font_(std::move(font)),
      faceCapacity_(std::max<std::size_t>(faceCapacity, 1)),
      cache_(cacheCapacity) {}

TextSystem::~TextSystem() = default;

std::optional<FontFile> TextSystem::FindDefaultFont() {
    auto font = FontLocator::FindCjk();
    if (font) {
        Log::Info("FONT: text in " + font->family + " from " + font->path.string());
    } else {
        Log::Error(
            "FONT: no installed font has Chinese characters (install fonts-noto-cjk); "
            "texts will not be drawn");
    }
    return font;
}

std::shared_ptr<const TextLayout> TextSystem::Layout(std::string_view text, const TextStyle& style,
                                                     SizeF box, float scale) {
    const TextLayoutKey key{text, style, box, scale};
    if (auto cached = cache_.Find(key)) return cached;
    auto layout = std::make_shared<const TextLayout>(LayoutText(*this, text, style, box, scale));
    cache_.Insert(key, layout);
    CloseLeastUsedFaces();
    return layout;
}

// Shares the cache with Layout, so measuring and then drawing with equal arguments sets the text
// once. Bounds are in pixels: 120 wide at scale 2 gives 60 units. The scale must not be 0.
SizeF TextSystem::Measure(std::string_view text, const TextStyle& style, SizeF box, float scale) {
    const RectF bounds = Layout(text, style, box, scale)->bounds;
    return {bounds.w / scale, bounds.h / scale};
}

// Counts open faces only, so the number can fall when a face is closed.
std::size_t TextSystem::RasterisedGlyphCount() const {
    std::size_t count = 0;
    for (const auto& [size, open] : faces_)
        if (open.face) count += open.face->RasterisedCount();
    return count;
}

FontFace* TextSystem::FaceFor(int pixelSize) {
    if (!font_) return nullptr;
    auto found = faces_.find(pixelSize);
    // A size that fails to open keeps its null entry, so later layouts do not try it again until
    // the entry is dropped.
    if (found == faces_.end())
        found = faces_.emplace(pixelSize, OpenFace{FontFace::Open(*font_, pixelSize)}).first;
    found->second.lastUse = ++useClock_;
    return found->second.face.get();
}

// Cache hits do not reach FaceFor, so a face ages even while its finished texts are still
// requested.
void TextSystem::CloseLeastUsedFaces() {
    while (faces_.size() > faceCapacity_) {
        auto oldest = std::min_element(
            faces_.begin(), faces_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        faces_.erase(oldest);
    }
}

}  // namespace engine
