/*
 * Keeps the two currency texts in step with CurrencyMgr and launches the flying coin effect
 * towards their icons. InitCtrl must find the controls first, since InitMsg attaches listeners to
 * them and the handlers use them. Messages then drive the rest: a currency change redraws both
 * amounts, ShowTopClose stores a window name for the close button, and ShowFlyCoin picks a target
 * and icon for ShowFlyEffect.
 */
#include "game/screens/TopDataWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/FxCoinProxy.h"
#include "game/screens/ShopWindow.h"
#include "game/ui/ObjectPool.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

void TopDataWindow::InitCtrl() {
    engine::GameObject& self = gameObject();
    txtCurrency = Util::GetChildControl<engine::Text>(self, "Root/imgCoin/txtCoin");
    txtDiamond = Util::GetChildControl<engine::Text>(self, "Root/imgDiamond/txtDiamond");
    imgCoin = Util::GetChildControl<engine::UiImage>(self, "Root/imgCoin/imgIcon");
    imgDiamond = Util::GetChildControl<engine::UiImage>(self, "Root/imgDiamond/imgIcon");
    btnAddMoney = Util::GetChildControl<engine::Button>(self, "Root/imgCoin/BtnAdd");
    btnAddDiamond = Util::GetChildControl<engine::Button>(self, "Root/imgDiamond/BtnAdd");
    btnClose = Util::GetChildControl<engine::Button>(self, "Root/btnClose");
    // Hidden until a ShowTopClose message names a window to close.
    if (btnClose) Util::SetExpandActive(&btnClose->gameObject(), false);
}

void TopDataWindow::OnPreOpen() {
    FreshCurrency();
}

void TopDataWindow::InitMsg() {
    subs_.Add(SendType::GoldChange, this, &TopDataWindow::OnCurrencyChange);
    subs_.Add(SendType::DiamondChange, this, &TopDataWindow::OnCurrencyChange);
    subs_.Add(SendType::ShowTopClose, this, &TopDataWindow::ShowTopClose);
    subs_.Add(SendType::ShowFlyCoin, this, &TopDataWindow::ShowFlyCoin);
    // A button absent from the template is skipped, and the other one still gets its listener.
    for (engine::Button* add : {btnAddMoney, btnAddDiamond}) {
        if (add)
            addListeners_.push_back(
                add->AddListener([] { WindowMgr::Instance().OpenWindow<ShopWindow>(); }));
    }
    if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
}

void TopDataWindow::ClearMsg() {
    // Undoes all of InitMsg. The close listener's lambda holds this, and addListeners_ only grows
    // in InitMsg, so a second InitMsg without this call would connect each add button twice.
    subs_.Clear();
    addListeners_.clear();
    closeListener_.Disconnect();
}

void TopDataWindow::FreshCurrency() {
    const ToolMgr& tools = ToolMgr::Instance();
    const CurrencyMgr& money = CurrencyMgr::Instance();
    if (txtCurrency) txtCurrency->SetText(tools.ACNum(money.Gold(), false, 3));
    if (txtDiamond) txtDiamond->SetText(tools.ACNum(money.Diamond(), false, 3));
}

void TopDataWindow::OnCurrencyChange(const Payload& /*o*/) {
    FreshCurrency();
}

void TopDataWindow::ShowTopClose(const Payload& o) {
    // A later request overwrites the name, so a click closes only the window that asked last.
    closeWindowName = o.Get<std::string>(0);
    if (btnClose) Util::SetExpandActive(&btnClose->gameObject(), true);
    isShowOtherWindow = true;
}

void TopDataWindow::OnCloseClick() {
    // With no name stored, the click changes neither the button nor isShowOtherWindow.
    if (closeWindowName.empty()) return;
    WindowMgr::Instance().CloseWindow(closeWindowName);
    if (btnClose) Util::SetExpandActive(&btnClose->gameObject(), false);
    isShowOtherWindow = false;
}

}  // namespace game

namespace game {

void TopDataWindow::ShowFlyCoin(const Payload& o) {
    // A missing icon control leaves the target at its default value, and a currency outside the
    // two cases also keeps the icon "coin_02".
    engine::Vec3 target;
    std::string icon = "coin_02";
    switch (o.Get<CurrencyType>(0)) {
        case CurrencyType::Cash:
            if (imgCoin) target = imgCoin->transform().position();
            icon = "coin_02a";
            break;
        case CurrencyType::Diamond:
            if (imgDiamond) target = imgDiamond->transform().position();
            icon = "diamond_11";
            break;
    }
    ShowFlyEffect(o.Get<engine::Vec3>(1), target, o.Get<std::int32_t>(2), icon);
}

void TopDataWindow::ShowFlyEffect(engine::Vec3 start, engine::Vec3 final, int count,
                                  const std::string& iconStr) {
    UIRootTwoD* root = UIRootTwoD::Instance();
    // The coins live on the system canvas, so without it there is no effect at all.
    if (!root || !root->systemCanvas) return;
    engine::Transform& parent = root->systemCanvas->transform();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin = ObjectPool::Instance().Get("Particle", "FxFly", parent, false);
        // An empty result from the pool ends the whole burst; coins already launched fly on.
        if (!coin) return;
        // A coin from the pool may have flown before, so the proxy is added only where it is
        // missing, and SetData and Spawn set it up afresh each time.
        FxCoinProxy& proxy = Util::AddMissingComponent<FxCoinProxy>(*coin);
        coin->SetParent(root->systemCanvas, true);
        proxy.SetData(iconStr);
        proxy.Spawn(start, final, 0.75f, 1.0f);
    }
}

}  // namespace game
