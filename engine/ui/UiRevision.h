#pragma once
// One counter for everything the UI shows. Every widget setter that changes what is seen bumps
// it; the draw-list builder compares it with the value it last drew.
#include <cstdint>

namespace engine {

class UiRevision {
public:
    static std::uint64_t Current();
    static void Bump();
};

// Assigns and bumps the revision only when the value really changes; true when it did.
template <typename T>
bool SetAndMark(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    UiRevision::Bump();
    return true;
}

}  // namespace engine
