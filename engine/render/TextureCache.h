#pragma once
// The textures one SDL renderer made from images: uploaded on first use, updated when the
// image's revision moved on (made anew when its size changed), destroyed once the image
// itself is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image's texture, current with its pixels; null (error logged) when it cannot be made.
    SDL_Texture* Get(const std::shared_ptr<const Image>& image);
    // Destroy the textures of images nobody holds any more.
    void DropExpired();
    // Destroy every texture (the renderer lost them, or is going away).
    void Clear();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
