#pragma once
// Counters that move on whenever the scene changes, so the per-frame passes can tell that
// nothing did without walking the tree.
#include <cstdint>

namespace engine {

class SceneChanges {
public:
    // The tree's shape and order, active and enabled flags, and which components exist.
    static std::uint64_t Structure() { return structure_; }
    static void StructureChanged() {
        ++structure_;
        ++gathering_;
    }
    // An object deactivated or a component disabled: the tree only lost active components.
    static void SomethingDeactivated() { ++structure_; }
    // Every structure change that may add an active component, reorder them or free one; the
    // per-frame passes gather their components again after it.
    static std::uint64_t Gathering() { return gathering_; }
    // Any transform's local position, scale or rotation.
    static std::uint64_t Transforms() { return transforms_; }
    static void TransformChanged() { ++transforms_; }

private:
    static inline std::uint64_t structure_ = 1;
    static inline std::uint64_t gathering_ = 1;
    static inline std::uint64_t transforms_ = 1;
};

}  // namespace engine
