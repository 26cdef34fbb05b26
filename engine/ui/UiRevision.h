#pragma once
// Counters for what the UI shows. Every widget setter that changes what is seen bumps one: Bump
// when a rect may move (a text, a size, a place, a layout setting) or what a pointer hits may
// change (a raycast flag), BumpPaint when only pixels change (a colour, an alpha, a fill, a
// sprite). The draw-list builder compares Current with the value it last drew; the layout
// pass and the hover refresh run only when Layout moved.
#include <cstdint>

namespace engine {

class UiRevision {
public:
    // Moves with every bump.
    static std::uint64_t Current();
    // Moves with Bump only.
    static std::uint64_t Layout();
    static void Bump();
    static void BumpPaint();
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

}  // namespace engine
