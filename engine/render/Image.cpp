/*
 * Owns one SDL surface per image, always in ARGB8888, so pixel code can count on four bytes per
 * pixel. Create and Adopt are the only ways to get an image, and both return null on failure.
 * GrowTo replaces the surface but keeps the id, so a texture cache sees the change through the
 * revision and the height.
 */
#include "engine/render/Image.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint64_t NextImageId() {
    static std::atomic<std::uint64_t> next{1};
    // Atomic, so images made on several threads at once still get different ids.
    return next++;
}

}  // namespace

Image::Image(SDL_Surface* surface) : surface_(surface), id_(NextImageId()) {}

Image::~Image() {
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Image> Image::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("IMAGE: refused size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("IMAGE: cannot create surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    return std::shared_ptr<Image>(new Image(surface));
}

std::shared_ptr<Image> Image::Adopt(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // Freed before the result is checked: the caller's surface is used up even when the
        // conversion fails.
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error(std::string("IMAGE: cannot convert surface: ") + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    return std::shared_ptr<Image>(new Image(surface));
}

bool Image::GrowTo(int height) {
    if (height <= surface_->h) return true;
    SDL_Surface* taller =
        SDL_CreateRGBSurfaceWithFormat(0, surface_->w, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!taller) {
        Log::Error(std::string("IMAGE: cannot create surface: ") + SDL_GetError());
        return false;
    }
    SDL_FillRect(taller, nullptr, 0);
    // Copied row by row because the two pitches may differ; only width * 4 bytes of each row are
    // pixels, the rest is padding.
    for (int y = 0; y < surface_->h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(taller->pixels) + y * taller->pitch,
                    static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<std::size_t>(surface_->w) * 4);
    }
    // Nothing is replaced until the copy is complete. Pointers taken earlier from Surface() or
    // MutableSurface() are invalid from here on.
    SDL_FreeSurface(surface_);
    surface_ = taller;
    MarkChanged();
    return true;
}

int Image::Width() const {
    return surface_->w;
}
int Image::Height() const {
    return surface_->h;
}

std::uint32_t Image::PixelArgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

}  // namespace engine
