#pragma once
// What a pointer can hit, gathered by one walk of the UI in draw order and kept while the
// tree's shape and flags and the raycast flags stay. A target that moves or is resized (or
// anything above it moves) is placed again alone; the rest of a busy screen (rising numbers,
// drifting clouds) moves without any of this, so a pointer that stands still need not look
// again.
#include <cstdint>

#include "engine/render/Geometry.h"

namespace engine {

class GameObject;

class HitTargets {
public:
    // The top-most raycast target at a window point, or nullptr.
    static GameObject* At(PointF window);
    // Moves on each time a target is gathered again, moved or resized: while it stays, every
    // point hits what it hit before.
    static std::uint64_t Revision();
    // Walks made to gather them since the process started (tests and benchmarks).
    static std::uint64_t Gathers();
    static void ResetForTests();
};

}  // namespace engine
