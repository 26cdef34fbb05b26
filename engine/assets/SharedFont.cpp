/*
 * Shares one open font among all holders of the same file and face through a map of weak pointers.
 * The map does not keep a font open; the last holder closes it, and a later Open loads it afresh.
 */
#include "engine/assets/SharedFont.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {

std::shared_ptr<SharedFont> SharedFont::Open(const std::string& path, int faceIndex,
                                             int pixelSize) {
    static std::map<std::string, std::weak_ptr<SharedFont>> open;
    // The size is not part of the key, so an already open font comes back at whatever size it was
    // last set to.
    const std::string key = path + "#" + std::to_string(faceIndex);
    if (auto font = open[key].lock()) return font;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
    if (!font) {
        open.erase(key);
        return nullptr;
    }
    std::shared_ptr<SharedFont> shared(new SharedFont(font, pixelSize));
    open[key] = shared;
    return shared;
}

SharedFont::~SharedFont() {
    TTF_CloseFont(font_);
}

TTF_Font* SharedFont::At(int pixelSize) {
    // A failed change leaves pixelSize_ as it was, so the next call for that size tries again.
    if (pixelSize != pixelSize_ && TTF_SetFontSize(font_, pixelSize) == 0) pixelSize_ = pixelSize;
    return font_;
}

}  // namespace engine
