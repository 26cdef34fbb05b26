#pragma once
// What the store keeps per key, and a batch of changes on their way to the save file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// One value per key; the alternative held is the kind it was written with.
using StoreValue = std::variant<std::int32_t, float, std::string>;

// Same kind and same bits: -0.0 differs from 0.0 and a NaN equals itself, so a write that
// changes only the sign of zero is still saved.
bool SameStoreValue(const StoreValue& a, const StoreValue& b);

// Lets the maps be searched with a string_view without building a std::string.
struct StoreKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

template <typename T>
using StoreKeyMap = std::unordered_map<std::string, T, StoreKeyHash, std::equal_to<>>;

// Whether the last try to write the save file worked, and if not, whether the disk was full.
enum class StoreWriteState { Writing, DiskFull, Failing };

// Changes since the last hand-over to the writer. A change without a value deletes the key;
// clearAll empties the table before the changes are applied.
struct StoreBatch {
    bool clearAll = false;
    StoreKeyMap<std::optional<StoreValue>> changes;

    bool Empty() const { return !clearAll && changes.empty(); }
    // Lay a later batch over this one: its clear drops everything before it, its changes win.
    void Absorb(StoreBatch&& later);
};

}  // namespace engine
