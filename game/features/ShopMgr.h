#pragma once
// The shop's items, grouped by kind in the order of the shop table.
#include <tsl/ordered_map.h>

#include <memory>
#include <string_view>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"
#include "game/features/ShopItemInfo.h"

namespace game {

class ShopMgr : public Singleton<ShopMgr> {
public:
    static constexpr std::string_view USE_ITEM_KEY = "UseItemID";

    // Builds the items and listens for TryUnLockItem and TaskComplete; Clear stops listening.
    void Init();
    void Clear();

    // The items of that kind in table order; empty for a kind without rows.
    std::vector<ShopItemInfo*> GetTypeList(ItemType type) const;
    // The item with that id, or nullptr (a missing row is logged by the table).
    ShopItemInfo* GetItemInfo(int itemId) const;
    // Grants the item if its condition holds; logs why not otherwise.
    void TryUnLockItem(int itemId);

    // Kinds in the order they first appear in the table.
    tsl::ordered_map<ItemType, std::vector<std::unique_ptr<ShopItemInfo>>> itemInfoDic;

private:
    void InitList();
    // TryUnLockItem: [int item id].
    void OnUnLockItem(const Payload& payload);
    // TaskComplete: [int task id]; grants every item waiting for that task.
    void OnTaskComplete(const Payload& payload);
    Subscriptions subs_;
};

}  // namespace game
