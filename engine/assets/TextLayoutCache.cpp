/*
 * Keeps layouts in a hash map and their order of use in a list of pointers to the map's keys. Find
 * and Insert move an entry to the front of the list, and Insert evicts from the back once the map
 * is full. Map entry and list node refer to each other, so they have to be added and removed
 * together.
 */
#include "engine/assets/TextLayoutCache.h"

#include <functional>

#include "engine/core/BitCast.h"

namespace engine {
namespace {

void Mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

// 0 and -0 compare equal, so they must hash alike.
std::size_t Bits(float f) {
    return f == 0 ? 0 : BitCast<std::uint32_t>(f);
}

}  // namespace

// A field hashed here must also be compared by Equal, or equal keys could get different hashes.
std::size_t TextLayoutCache::Hash::operator()(const TextLayoutKey& key) const {
    std::size_t seed = std::hash<std::string_view>{}(key.text);
    const TextStyle& s = key.style;
    Mix(seed, Bits(s.size));
    Mix(seed, (std::size_t{s.color.r} << 24) | (s.color.g << 16) | (s.color.b << 8) | s.color.a);
    Mix(seed, static_cast<std::size_t>(s.horizontal) * 3 + static_cast<std::size_t>(s.vertical));
    Mix(seed, (s.wrap ? 1 : 0) | (s.richText ? 2 : 0));
    Mix(seed, Bits(s.lineSpacing));
    Mix(seed, Bits(key.box.w));
    Mix(seed, Bits(key.box.h));
    Mix(seed, Bits(key.scale));
    return seed;
}

std::shared_ptr<const TextLayout> TextLayoutCache::Find(const TextLayoutKey& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.layout;
}

void TextLayoutCache::Insert(const TextLayoutKey& key, std::shared_ptr<const TextLayout> layout) {
    // With capacity 0 the eviction loop below would reach into an empty list.
    if (capacity_ == 0) return;
    if (auto found = entries_.find(key); found != entries_.end()) {
        found->second.layout = std::move(layout);
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return;
    }
    while (entries_.size() >= capacity_) {
        // The map entry goes first, since finding it reads the key that the last list node points
        // to.
        entries_.erase(entries_.find(*uses_.back()));
        uses_.pop_back();
    }
    auto [entry, added] =
        entries_.emplace(StoredKey{std::string(key.text), key.style, key.box, key.scale},
                         Entry{std::move(layout), {}});
    // Keys of an unordered_map keep their address when it rehashes, so the list may point at them.
    uses_.push_front(&entry->first);
    entry->second.use = uses_.begin();
}

}  // namespace engine
