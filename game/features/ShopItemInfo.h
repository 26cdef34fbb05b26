#pragma once
// One item of the shop: a time warp that pays some seconds of the world's income at once, or
// a boost that starts at once. Its unlock condition comes from its row; only a diamond
// condition is also a price. Nothing records a purchase: an item can be taken again and again.
#include <string_view>

#include "engine/scene/Vec3.h"
#include "game/features/ShopItemState.h"
#include "game/refdata/records/RefShop.h"

namespace game {

class ShopItemInfo {
public:
    static constexpr std::string_view UNLOCK_ITEM_KEY = "UnLockItemId";

    // The state is read once: Lock, or CanUse when "UnLockItemId<id>" is set, InUse when the
    // item is the stored "UseItemID". The row stays with the table.
    explicit ShopItemInfo(const RefShop& row);

    // Whether the row's condition holds now (cash or diamonds enough; tasks and adverts never).
    bool CanUnLock() const;
    // Grants the item: takes the diamonds of a diamond item, starts the boost or pays the time
    // warp, shows the toast and sends UnLockItemSuccess. Does not check CanUnLock.
    void UnLock();

    // The buy button of the item's row: grants the item when its condition holds (a time warp
    // then sends the flying coins from `rowPosition`); a diamond item the player cannot
    // afford shows "钻石不多". True when the item was granted.
    bool TryBuy(engine::Vec3 rowPosition);

    const RefShop& refShop;
    ShopItemState itemState = ShopItemState::Lock;
};

}  // namespace game
