#pragma once

namespace game {

// Whether a pooled view is free or shown.
enum class ItemState : int {
    None = 0,
    InUse = 1,
};

}  // namespace game
