/*
 * Owns one ShopItemInfo per shop row and grants items when messages ask for it. TryUnLockItem
 * looks the item up and asks CanUnLock first, whereas OnTaskComplete calls UnLock directly, since
 * CanUnLock returns false for a task item. Init has to run before the lookups, which find nothing
 * in an empty itemInfoDic.
 */
#include "game/features/ShopMgr.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void ShopMgr::Init() {
    InitList();
    subs_.Add(SendType::TryUnLockItem, this, &ShopMgr::OnUnLockItem);
    subs_.Add(SendType::TaskComplete, this, &ShopMgr::OnTaskComplete);
}

void ShopMgr::Clear() {
    subs_.Clear();
}

void ShopMgr::InitList() {
    // Destroys the earlier items, so pointers handed out by GetTypeList or GetItemInfo do not
    // survive a second Init.
    itemInfoDic.clear();
    for (const auto& [itemId, row] : RefShop::cacheMap)
        itemInfoDic[row.ItemType].push_back(std::make_unique<ShopItemInfo>(row));
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType type) const {
    std::vector<ShopItemInfo*> items;
    auto found = itemInfoDic.find(type);
    if (found == itemInfoDic.end()) return items;
    for (const auto& item : found->second) items.push_back(item.get());
    return items;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) const {
    // The row supplies the kind, so only that kind's list has to be searched.
    const RefShop* row = RefShop::GetRef(itemId);
    if (!row) return nullptr;
    for (ShopItemInfo* item : GetTypeList(row->ItemType))
        if (item->refShop.ItemId == itemId) return item;
    return nullptr;
}

void ShopMgr::TryUnLockItem(int itemId) {
    ShopItemInfo* item = GetItemInfo(itemId);
    if (!item) {
        engine::Log::Error("iteminfo is null:" + std::to_string(itemId));
        return;
    }
    if (!item->CanUnLock()) {
        engine::Log::Error("Condition is Fail:" + std::to_string(itemId));
        return;
    }
    item->UnLock();
}

void ShopMgr::OnUnLockItem(const Payload& payload) {
    TryUnLockItem(payload.Get<std::int32_t>(0));
}

void ShopMgr::OnTaskComplete(const Payload& payload) {
    const int taskId = payload.Get<std::int32_t>(0);
    for (const auto& [type, items] : itemInfoDic)
        for (const auto& item : items)
            if (item->refShop.UnLockType == UnLockType::Task && item->refShop.Param == taskId)
                item->UnLock();
}

}  // namespace game
