/*
 * Decodes an image file into a sprite whose native size comes from a first, unscaled load. An SVG
 * at any scale but 1 is then rasterised again from the same open file, and its root tag is read
 * separately, as text, for the nine-slice borders. Failures to open or decode come back as errors,
 * while a malformed border list is logged and leaves the sprite without borders.
 */
#include "engine/assets/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

Failure<Error> Unreadable(const std::filesystem::path& path, const std::string& why) {
    return Fail("SPRITE: cannot read " + path.string() + ": " + why);
}

// The nine-slice borders an SVG names on its root, in its own units: data-slice="l t r b" (one
// number for all four, or two for left/right and top/bottom); none when absent or malformed.
Edges SliceOf(const std::filesystem::path& path) {
    // Only the first 4096 bytes are searched, so the border attribute has to stand within them.
    std::ifstream in(path, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t root = head.find("<svg");
    if (root == std::string::npos) return {};
    const std::size_t end = head.find('>', root);
    const std::size_t at = head.find("data-slice=\"", root);
    if (at == std::string::npos || at > end) return {};
    std::istringstream numbers(head.substr(at + 12, head.find('"', at + 12) - (at + 12)));
    // Up to five numbers are read so that a surplus one is noticed instead of being ignored.
    std::vector<float> v;
    float n = 0;
    while (v.size() < 5 && numbers >> n) v.push_back(n);
    if (v.size() == 1) return {v[0], v[0], v[0], v[0]};
    if (v.size() == 2) return {v[0], v[1], v[0], v[1]};
    if (v.size() == 4) return {v[0], v[1], v[2], v[3]};
    Log::Error("SPRITE: " + path.string() + ": data-slice wants 1, 2 or 4 numbers");
    return {};
}

}  // namespace

Result<Sprite> LoadSpriteFile(const std::filesystem::path& path, float svgScale) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) return Unreadable(path, SDL_GetError());
    const bool svg = IMG_isSVG(file) != 0;
    // SDL_FALSE keeps the file open for a second load, so the paths below close it themselves.
    SDL_Surface* surface = IMG_Load_RW(file, SDL_FALSE);
    if (!surface) {
        SDL_RWclose(file);
        return Unreadable(path, IMG_GetError());
    }
    const SizeF native{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (svg && svgScale != 1) {
        SDL_FreeSurface(surface);
        // The first load moved the read position. An SVG of 24 by 24 at scale 2 becomes 48 by 48
        // pixels here, while its native size stays 24 by 24.
        SDL_RWseek(file, 0, RW_SEEK_SET);
        surface = IMG_LoadSizedSVG_RW(file, static_cast<int>(std::lround(native.w * svgScale)),
                                      static_cast<int>(std::lround(native.h * svgScale)));
        if (!surface) {
            SDL_RWclose(file);
            return Unreadable(path, IMG_GetError());
        }
    }
    SDL_RWclose(file);
    auto image = Image::Adopt(surface);
    if (!image) return Unreadable(path, "unsupported pixel format");
    return Sprite{
        image, {0, 0, image->Width(), image->Height()}, native, svg ? SliceOf(path) : Edges{}};
}

}  // namespace engine
