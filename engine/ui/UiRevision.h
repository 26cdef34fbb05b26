#pragma once
// Counters for what the UI shows. Every widget setter that changes what is seen bumps one: Bump
// when a rect may move (a text, a size, a place, a layout setting), BumpPaint when only pixels
// change (a colour, an alpha, a fill, a sprite), BumpHits when what a pointer hits may change
// though no rect moves (a raycast flag, a group that blocks or not, a canvas's order). The
// draw-list builder compares Current with the value it last drew; the layout pass runs only
// when Layout moved; what a pointer can hit (HitTargets) is gathered again when Hits moved.
#include <cstdint>

namespace engine {

class UiRevision {
public:
    // Moves with every bump.
    static std::uint64_t Current();
    // Moves with Bump only.
    static std::uint64_t Layout();
    // Moves with BumpHits only.
    static std::uint64_t Hits();
    static void Bump();
    static void BumpPaint();
    static void BumpHits();
};

// Assigns and bumps the revision only when the value really changes; true when it did.
template <typename T>
bool SetAndMark(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    UiRevision::Bump();
    return true;
}

// The same for a value no rect depends on.
template <typename T>
bool SetAndRepaint(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    UiRevision::BumpPaint();
    return true;
}

// The same for a value only what a pointer hits depends on.
template <typename T>
bool SetAndMarkHits(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    UiRevision::BumpHits();
    return true;
}

}  // namespace engine
