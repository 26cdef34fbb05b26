/*
 * Previews what a floor's next prestige would change and performs it after a rewarded advert.
 * SetData stores the floor and Refresh writes the comparison from it without altering the floor.
 * OnResetClick hands the floor to the advert callback, and only SuccessAD upgrades it, closes the
 * window and lets the floor's row celebrate.
 */
#include "game/screens/ResetFloorWindow.h"

#include <string>

#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/FloorView.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/Util.h"

namespace game {

// The window keeps a plain pointer and does not own the floor, which has to outlive both the
// window's use of it and a pending advert callback.
void ResetFloorWindow::SetData(FloorInfo* info) {
    floorInfo = info;
    Refresh();
}

void ResetFloorWindow::Refresh() {
    if (!floorInfo) return;
    // A floor at prestige 2 shows the picture "ranking3" and rank 3 as the next one. Its figures
    // are a snapshot: they stay as written until Refresh runs again.
    const int next = floorInfo->PrestigeLv() + 1;
    Util::SetSprite(imgIcon, "ranking" + std::to_string(next), "UI", false);
    Util::SetTextFormat(txtCurStage, "阶级");
    Util::SetTextFormat(txtNextStage, "阶级 {0}", next);
    const ToolMgr& tools = ToolMgr::Instance();
    // The level after a prestige is 1 whatever it is now, so a floor at level 40 shows 40 → 1; the
    // income and stars below are worked out for that same level 1.
    Util::SetTextFormat(txtLevel, "等级 {0} → {1}", floorInfo->Level(), 1);
    // The left figure is the income at the present level and rank, the right one at level 1 with
    // the next rank, so the player sees a drop or a gain before agreeing.
    Util::SetTextFormat(txtIncome, "收益 {0}/秒 → {1}/秒",
                        tools.ACNum(floorInfo->GetPerSecondIncome(), false, 3),
                        tools.ACNum(floorInfo->PerSecondIncomeAt(1, next), false, 3));
    Util::SetTextFormat(txtStars, "星星 {0} → {1}", floorInfo->GetShowStep(),
                        FloorInfo::ShowStepAt(1));
    Util::SetTextFormat(txtProfit, "永久收益 ×{0}",
                        engine::FormatNumber(floorInfo->GetPrestigeProfit(next), "0"));
}

void ResetFloorWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    txtCurStage = Util::GetChildControl<engine::Text>(root, "Root/BG/txtCurStage");
    txtNextStage = Util::GetChildControl<engine::Text>(root, "Root/BG/BG/txtNextStage");
    txtProfit = Util::GetChildControl<engine::Text>(root, "Root/BG/BG/txtProfit");
    txtLevel = Util::GetChildControl<engine::Text>(root, "Root/BG/BG/txtLevel");
    txtIncome = Util::GetChildControl<engine::Text>(root, "Root/BG/BG/txtIncome");
    txtStars = Util::GetChildControl<engine::Text>(root, "Root/BG/BG/txtStars");
    imgIcon = Util::GetChildControl<engine::UiImage>(root, "Root/BG/BG/imgIcon");
    btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    // The template calls this button btnAD; here it is the one that starts the prestige.
    btnReset = Util::GetChildControl<engine::Button>(root, "Root/BG/Buttons/btnAD");
}

void ResetFloorWindow::InitMsg() {
    if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
    if (btnReset) resetListener_ = btnReset->AddListener([this] { OnResetClick(); });
}

void ResetFloorWindow::ClearMsg() {
    closeListener_.Disconnect();
    resetListener_.Disconnect();
}

void ResetFloorWindow::OnCloseClick() {
    WindowMgr::Instance().CloseWindow<ResetFloorWindow>();
}

void ResetFloorWindow::OnResetClick() {
    // Without a floor there is nothing to prestige, so no advert is shown.
    if (!floorInfo) return;
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        MsgTipWindow::ShowTip("请等待", {}, ToastTone::Refusal);
        return;
    }
    // The floor the advert was watched for is prestiged, even if the window shows another by then.
    ads.ShowRewardAD("Prestige", [this, floor = floorInfo] { SuccessAD(floor); });
}

// The upgrade comes first, so the row celebrates a floor that already has its new rank. The row is
// found through the floor passed in, not through floorInfo, and a floor without a row is still
// upgraded, just without the celebration.
void ResetFloorWindow::SuccessAD(FloorInfo* floor) {
    floor->PrestigeUpgrade();
    WindowMgr::Instance().CloseWindow<ResetFloorWindow>();
    if (FloorView* row = FactoryViewMgr::Instance().GetFloorView(floor->RefFloor.FloorID))
        row->CelebrateRank();
}

}  // namespace game
