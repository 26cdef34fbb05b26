#pragma once
// Layouts by everything that shapes them (text, style, box, scale), least recently used
// dropped first. Looking up an unchanged text hashes it and allocates nothing.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/TextStyle.h"
#include "engine/render/Geometry.h"
#include "engine/render/TextLayout.h"

namespace engine {

struct TextLayoutKey {
    std::string_view text;
    TextStyle style;
    SizeF box;
    float scale = 1;
};

class TextLayoutCache {
public:
    explicit TextLayoutCache(std::size_t capacity) : capacity_(capacity) {}

    // The cached layout, now the most recently used; null when there is none.
    std::shared_ptr<const TextLayout> Find(const TextLayoutKey& key);
    void Insert(const TextLayoutKey& key, std::shared_ptr<const TextLayout> layout);
    std::size_t Size() const { return entries_.size(); }

private:
    struct StoredKey {
        std::string text;
        TextStyle style;
        SizeF box;
        float scale;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const TextLayoutKey& key) const;
        std::size_t operator()(const StoredKey& key) const {
            return (*this)(TextLayoutKey{key.text, key.style, key.box, key.scale});
        }
    };
    struct Equal {
        using is_transparent = void;
        static TextLayoutKey View(const StoredKey& k) { return {k.text, k.style, k.box, k.scale}; }
        static const TextLayoutKey& View(const TextLayoutKey& k) { return k; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            const TextLayoutKey& x = View(a);
            const TextLayoutKey& y = View(b);
            return x.text == y.text && x.style == y.style && x.box == y.box && x.scale == y.scale;
        }
    };
    struct Entry {
        std::shared_ptr<const TextLayout> layout;
        std::list<const StoredKey*>::iterator use;
    };

    std::size_t capacity_;
    std::unordered_map<StoredKey, Entry, Hash, Equal> entries_;
    std::list<const StoredKey*> uses_;  // most recently used first
};

}  // namespace engine
