/*
 * Compares stored values exactly and merges two batches of changes so that applying the result
 * once equals applying both in order.
 */
#include "engine/platform/KeyValueStoreBatch.h"

#include "engine/core/BitCast.h"

namespace engine {

bool SameStoreValue(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return BitCast<std::uint32_t>(*fa) == BitCast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

void StoreBatch::Absorb(StoreBatch&& later) {
    if (later.clearAll) {
        clearAll = true;
        changes = std::move(later.changes);
        return;
    }
    // A clear already pending in this batch stays set, since only the changes are replaced.
    if (changes.empty()) {
        changes = std::move(later.changes);
        return;
    }
    // Move the nodes over, so no key or string is copied.
    while (!later.changes.empty()) {
        // Extracting the first node shortens the later map each round, which ends the loop.
        auto node = later.changes.extract(later.changes.begin());
        auto existing = changes.find(node.key());
        if (existing != changes.end())
            existing->second = std::move(node.mapped());
        else
            changes.insert(std::move(node));
    }
}

}  // namespace engine
