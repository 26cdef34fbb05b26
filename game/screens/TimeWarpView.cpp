/*
 * Fills a time-warp row of the shop, with its cash amount worked out from current income on each
 * Refresh.
 */
#include "game/screens/TimeWarpView.h"

#include <string>

#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/ShopItemInfo.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"

namespace game {

// Time warps share one picture; the table names none.
constexpr const char* kIcon = "timewarp";

void TimeWarpView::SetData(ShopItemInfo& info) {
    GroupItemView::SetData(info);
    Util::SetSprite(imgIcon, kIcon, "UI", false);
    Refresh();
}

void TimeWarpView::Refresh() {
    // Nothing can be written until the row has an item.
    if (!itemInfo_) return;
    const RefShop& row = itemInfo_->refShop;
    SetLabel(txtMul, row.Desc);
    // At an income of 50 per second, a Value of 3600 shows 180000, shortened by ACNum.
    SetLabel(txtTitle, ToolMgr::Instance().ACNum(
                           FactoryMgr::Instance().FactorysPerSecondIncome * row.Value, false, 3));
    SetLabel(txtPrice, std::to_string(row.Param));
}

}  // namespace game
