/*
 * Keeps one SDL texture per image id and brings it up to date whenever the image is asked for.
 * Entries do not keep their images alive: DropExpired destroys the textures of images that are
 * gone. Clear must run while the renderer still exists.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() {
    Clear();
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!image) return nullptr;
    Entry& entry = entries_[image->Id()];
    if (entry.texture && (entry.width != image->Width() || entry.height != image->Height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
        // Revisions start at 1, so 0 forces the upload into the new texture below.
        entry.revision = 0;
    }
    if (!entry.texture) {
        entry.image = image;
        entry.width = image->Width();
        entry.height = image->Height();
        entry.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              image->Width(), image->Height());
        if (!entry.texture) {
            Log::Error(std::string("RENDER: cannot create texture: ") + SDL_GetError());
            // The lookup above has already inserted the entry; erasing it leaves no null texture
            // behind, and the next call tries again.
            entries_.erase(image->Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    // A reused texture is refilled whole, however small the change was.
    if (entry.revision != image->Revision()) {
        const SDL_Surface* surface = image->Surface();
        SDL_UpdateTexture(entry.texture, nullptr, surface->pixels, surface->pitch);
        entry.revision = image->Revision();
    }
    return entry.texture;
}

void TextureCache::DropExpired() {
    std::erase_if(entries_, [](const auto& item) {
        if (!item.second.image.expired()) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void TextureCache::Clear() {
    for (auto& [id, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

}  // namespace engine
