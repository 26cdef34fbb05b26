#include "engine/assets/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

Failure<Error> Unreadable(const std::filesystem::path& path, const std::string& why) {
    return Fail("SPRITE: cannot read " + path.string() + ": " + why);
}

}  // namespace

Result<Sprite> LoadSpriteFile(const std::filesystem::path& path, float svgScale) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) return Unreadable(path, SDL_GetError());
    const bool svg = IMG_isSVG(file) != 0;
    SDL_Surface* surface = IMG_Load_RW(file, SDL_FALSE);
    if (!surface) {
        SDL_RWclose(file);
        return Unreadable(path, IMG_GetError());
    }
    const SizeF native{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (svg && svgScale != 1) {
        SDL_FreeSurface(surface);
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
    return Sprite{image, {0, 0, image->Width(), image->Height()}, native};
}

}  // namespace engine
