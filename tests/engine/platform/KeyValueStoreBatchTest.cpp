/*
 * Checks how two batches of pending store changes merge and when two stored values count as the
 * same. Batches are built from literals, merged in place by Absorb, then compared by flag and by
 * changes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/KeyValueStoreBatch.h"

namespace {

using engine::StoreBatch;
using engine::StoreValue;

// A nullopt value stands for deleting the key. clearAll applies before the changes, so a value set
// in the same batch outlives the clear.
StoreBatch Batch(bool clearAll,
                 std::initializer_list<std::pair<const char*, std::optional<StoreValue>>> changes) {
    StoreBatch batch;
    batch.clearAll = clearAll;
    for (const auto& [key, value] : changes) batch.changes.emplace(key, value);
    return batch;
}

TEST(StoreBatch, AbsorbLaysTheLaterBatchOverTheEarlierOne) {
    struct Case {
        const char* name;
        StoreBatch earlier, later, expected;
    };
    Case cases[] = {
        {"later value wins", Batch(false, {{"a", 1}, {"b", 2}}), Batch(false, {{"a", 3}}),
         Batch(false, {{"a", 3}, {"b", 2}})},
        {"later delete wins", Batch(false, {{"a", 1}}), Batch(false, {{"a", std::nullopt}}),
         Batch(false, {{"a", std::nullopt}})},
        {"later clear drops what came before", Batch(false, {{"a", 1}}), Batch(true, {{"b", 2}}),
         Batch(true, {{"b", 2}})},
        {"earlier clear stays, later changes follow it", Batch(true, {{"a", 1}}),
         Batch(false, {{"b", 2}}), Batch(true, {{"a", 1}, {"b", 2}})},
        {"into an empty batch", StoreBatch{}, Batch(false, {{"a", std::string("x")}}),
         Batch(false, {{"a", std::string("x")}})},
    };
    // Not const: Absorb alters the earlier batch and is given the later one to move from.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.earlier.Absorb(std::move(c.later));
        EXPECT_EQ(c.earlier.clearAll, c.expected.clearAll);
        EXPECT_EQ(c.earlier.changes, c.expected.changes);
    }
}

TEST(StoreBatch, SameStoreValueComparesKindAndBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A plain == would call NaN unlike itself, 0.0f like -0.0f and 1 like 1.0f; each of these must
    // come out the other way.
    EXPECT_TRUE(engine::SameStoreValue(nan, nan));
    EXPECT_FALSE(engine::SameStoreValue(0.0f, -0.0f));
    EXPECT_FALSE(engine::SameStoreValue(1, 1.0f));
    EXPECT_FALSE(engine::SameStoreValue(std::string("1"), 1));
    EXPECT_TRUE(engine::SameStoreValue(std::string("1"), std::string("1")));
}

}  // namespace
