#include "engine/assets/TextSystem.h"

#include "engine/assets/FontLocator.h"
#include "engine/core/Log.h"

namespace engine {

TextSystem::TextSystem(std::optional<FontFile> font, std::size_t cacheCapacity)
    : font_(std::move(font)), cache_(cacheCapacity) {}

TextSystem::~TextSystem() = default;

std::optional<FontFile> TextSystem::FindDefaultFont() {
    auto font = FontLocator::FindCjk();
    if (font) {
        Log::Info("FONT: text in " + font->family + " from " + font->path.string());
    } else {
        Log::Error("FONT: no installed font has Chinese characters (install fonts-noto-cjk); "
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
    return layout;
}

SizeF TextSystem::Measure(std::string_view text, const TextStyle& style, SizeF box, float scale) {
    const RectF bounds = Layout(text, style, box, scale)->bounds;
    return {bounds.w / scale, bounds.h / scale};
}

std::size_t TextSystem::RasterisedGlyphCount() const {
    std::size_t count = 0;
    for (const auto& [size, face] : faces_)
        if (face) count += face->RasterisedCount();
    return count;
}

FontFace* TextSystem::FaceFor(int pixelSize) {
    if (!font_) return nullptr;
    auto found = faces_.find(pixelSize);
    if (found == faces_.end()) found = faces_.emplace(pixelSize, FontFace::Open(*font_, pixelSize)).first;
    return found->second.get();
}

}  // namespace engine
