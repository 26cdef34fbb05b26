/*
 * Sells one chest. OpenWindow stores the tip, the id and the price, then has WindowMgr open the
 * window, and OnPreOpen draws it from those fields. The sell button pays the stored price, closes
 * the window and asks for an interstitial, while OnPreClose gives the tip back.
 */
#include "game/screens/GoldItemWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/economy/ToolMgr.h"
#include "game/features/TipGiftInfo.h"
#include "game/refdata/records/RefMap.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"

namespace game {

void GoldItemWindow::OpenWindow(TipGiftInfo* tip, int id) {
    tipGiftInfo = tip;
    factoryID = id;
    if (!tipGiftInfo) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    // Read before the window opens, because OnPreOpen runs Refresh, which prints this field.
    reward = tipGiftInfo->GetRewardCount();
    WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::InitCtrl() {
    const engine::GameObject& root = gameObject();
    btnSell = Util::GetChildControl<engine::Button>(root, "Root/btnOK");
    txtTitle = Util::GetChildControl<engine::Text>(root, "Root/title/txtTitle");
    txtDesc = Util::GetChildControl<engine::Text>(root, "Root/txtTip");
    txtCount = Util::GetChildControl<engine::Text>(root, "Root/txtCount");
    imgIcon = Util::GetChildControl<engine::UiImage>(root, "Root/iconGold");
}

void GoldItemWindow::OnPreClose() {
    BaseWindow::OnPreClose();
    if (tipGiftInfo) tipGiftInfo->Recycle();
    // Cleared after recycling, so a second close or a late click finds no tip to use.
    tipGiftInfo = nullptr;
}

void GoldItemWindow::InitMsg() {
    if (btnSell) sellListener_ = btnSell->AddListener([this] { OnSellClick(); });
}

void GoldItemWindow::ClearMsg() {
    sellListener_.Disconnect();
}

void GoldItemWindow::Refresh() {
    if (tipGiftInfo && RefMap::GetRef(factoryID)) {
        SetLabel(txtTitle, "宝箱");
        SetLabel(txtDesc, "太好了我们得到了一个宝箱卖掉它可以赚很多钱");
        Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(false, factoryID), "UI", false);
    }
    SetLabel(txtCount, ToolMgr::Instance().ACNum(reward, false, 3));
}

void GoldItemWindow::OnSellClick() {
    if (!tipGiftInfo) return;
    // Paying must come before CloseWindow, since OnPreClose recycles the tip and clears the
    // pointer used here.
    tipGiftInfo->PayOut(reward, gameObject().transform().position());
    CloseWindow();
    AdManager::Instance().ShowInterstitialAD();
}

}  // namespace game
