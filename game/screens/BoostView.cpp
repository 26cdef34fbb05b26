/*
 * SetData looks the boost up through the shop row's Value and keeps its multiple in multiple_, so
 * a later Refresh can redraw the texts without another lookup.
 */
#include "game/screens/BoostView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "game/features/ShopItemInfo.h"
#include "game/modifiers/BoostInfo.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"

namespace game {

void BoostView::SetData(ShopItemInfo& info) {
    GroupItemView::SetData(info);
    const BoostInfo* boost = BoostMgr::Instance().GetInfo(info.refShop.Value);
    // Leaves before multiple_ is written, so it keeps its earlier value, 0 on a new row.
    if (!boost) {
        engine::Log::Error("BoostInfo is null!");
        return;
    }
    multiple_ = boost->refBoost.Multiple;
    Util::SetSprite(imgIcon, boost->refBoost.IconStr, "UI", false);
    Refresh();
}

void BoostView::Refresh() {
    // Without a shop item there is no row to read, so the labels stay untouched.
    if (!itemInfo_) return;
    const RefShop& row = itemInfo_->refShop;
    SetLabel(txtMul, "x" + engine::ToText(multiple_));
    SetLabel(txtTitle, row.Desc);
    SetLabel(txtPrice, std::to_string(row.Param));
}

}  // namespace game
