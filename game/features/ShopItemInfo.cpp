/*
 * Decides whether a shop item's condition holds and grants the item. TryBuy runs CanUnLock first,
 * then UnLock, which takes any diamond price, applies the boost or cash, shows the toast and sends
 * the message; flying coins follow only for a time warp. The constructor reads itemState from the
 * store, and a grant does not change it.
 */
#include "game/features/ShopItemInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/base/Payload.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/FeatureViews.h"
#include "game/features/ShopMgr.h"
#include "game/modifiers/BoostMgr.h"

namespace game {

ShopItemInfo::ShopItemInfo(const RefShop& row) : refShop(row) {
    if (LocalSave::GetBool(SaveKeys::PrefixId(UNLOCK_ITEM_KEY, row.ItemId), false))
        itemState = ShopItemState::CanUse;
    // Checked last, so the item in use becomes InUse even when its unlock flag is set too.
    if (LocalSave::GetInt(ShopMgr::USE_ITEM_KEY, 0) == row.ItemId) itemState = ShopItemState::InUse;
}

bool ShopItemInfo::CanUnLock() const {
    switch (refShop.UnLockType) {
        case UnLockType::None:
            return true;
        case UnLockType::Gold:
            // Cash is only a threshold: with Param 500 a balance of 500 passes, and UnLock takes
            // none of it.
            return CurrencyMgr::Instance().Gold() >= refShop.Param;
        case UnLockType::Task:
            // The game keeps no tasks.
            engine::Log::Error("taskinfo is null:" + std::to_string(refShop.Param));
            return false;
        case UnLockType::Diamond:
            return CurrencyMgr::Instance().Diamond() >= refShop.Param;
        default:
            engine::Log::Error("not define type:" + EnumName(refShop.UnLockType));
            return false;
    }
}

void ShopItemInfo::UnLock() {
    if (refShop.UnLockType == UnLockType::Diamond)
        CurrencyMgr::Instance().MinusDiamond(refShop.Param);
    if (refShop.ItemType == ItemType::Boost) {
        BoostMgr::Instance().AddBoost(refShop.Value, true);
        FeatureViews::Current().ShowTip("获得{0}加成！", {refShop.Desc}, ToastTone::Success);
    } else if (refShop.ItemType == ItemType::TimeWarp) {
        // Value counts seconds of income: 50 a second with a Value of 3600 pays 180000.
        const double amount = FactoryMgr::Instance().FactorysPerSecondIncome * refShop.Value;
        CurrencyMgr::Instance().AddCoin(amount);
        FeatureViews::Current().ShowTip(
            "获得{0}现金！", {ToolMgr::Instance().ACNum(amount, false, 3)}, ToastTone::Success);
    }
    Send::SendMsg(SendType::UnLockItemSuccess, {Payload::Enum(itemState)});
}

bool ShopItemInfo::TryBuy(engine::Vec3 rowPosition) {
    if (!CanUnLock()) {
        // Only a diamond shortage gets a toast; for other unmet conditions the caller just
        // receives false.
        if (refShop.UnLockType == UnLockType::Diamond)
            FeatureViews::Current().ShowTip("钻石不多", {}, ToastTone::Refusal);
        return false;
    }
    UnLock();
    if (refShop.ItemType == ItemType::TimeWarp)
        Send::SendMsg(SendType::ShowFlyCoin, {Payload::Enum(CurrencyType::Cash),
                                              Payload::Vector(rowPosition), Payload::Int(20)});
    return true;
}

}  // namespace game
