#pragma once
// Where a shop item stands for the player.

namespace game {

enum class ShopItemState : int {
    InUse = 0,
    CanUse = 1,
    Lock = 2,
};

}  // namespace game
