/*
 * Looks sprites up through two caches, by name and then by normalised path, so several names that
 * resolve to one file share a single loaded image. Only successes are remembered: a missing or
 * unreadable file is looked for again on each call. Entries stay for the store's lifetime.
 */
#include "engine/assets/SpriteStore.h"

#include "engine/assets/ImageFile.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<Sprite> SpriteStore::Find(std::string_view name) {
    if (auto cached = byName_.find(name); cached != byName_.end()) return cached->second;
    std::optional<Sprite> sprite;
    if (resolver_) {
        if (const auto file = resolver_(name)) sprite = FromFile(*file);
    }
    if (sprite) byName_.emplace(std::string(name), *sprite);
    return sprite;
}

std::optional<Sprite> SpriteStore::FromFile(const std::filesystem::path& path) {
    // Normalising is textual, so "a/./b.png" and "a/b.png" share an entry but a symbolic link and
    // its target do not.
    const std::string key = path.lexically_normal().string();
    if (auto cached = byPath_.find(key); cached != byPath_.end()) return cached->second;
    Result<Sprite> sprite = LoadSpriteFile(path, svgScale_);
    if (!sprite) {
        Log::Error(sprite.error().message);
        return std::nullopt;
    }
    byPath_.emplace(key, *sprite);
    return *sprite;
}

}  // namespace engine
