#include "game/screens/TopDataWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/app/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/ScreenControls.h"
#include "game/screens/WindowHost.h"

namespace game {

// The controls die with the window's children; only the bus must forget the window.
TopDataWindow::~TopDataWindow() {
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Bind(this, &TopDataWindow::OnCurrencyChange));
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Bind(this, &TopDataWindow::OnCurrencyChange));
    Send::UnregisterMsg(SendType::ShowTopClose, BroadcastCallBack::Bind(this, &TopDataWindow::ShowTopClose));
}

TopDataWindow* TopDataWindow::Instance() { return WindowHost::Get<TopDataWindow>("TopDataWindow"); }

void TopDataWindow::Open() { WindowHost::Open<TopDataWindow>("TopDataWindow"); }

void TopDataWindow::Close() { WindowHost::Close<TopDataWindow>("TopDataWindow"); }

void TopDataWindow::InitCtrl() {
    engine::GameObject& self = gameObject();
    txtCurrency = FindControl<engine::Text>(self, "Root/imgCoin/txtCoin");
    txtDiamond = FindControl<engine::Text>(self, "Root/imgDiamond/txtDiamond");
    imgCoin = FindControl<engine::UiImage>(self, "Root/imgCoin/imgIcon");
    imgDiamond = FindControl<engine::UiImage>(self, "Root/imgDiamond/imgIcon");
    btnAddMoney = FindControl<engine::Button>(self, "Root/imgCoin/BtnAdd");
    btnAddDiamond = FindControl<engine::Button>(self, "Root/imgDiamond/BtnAdd");
    btnClose = FindControl<engine::Button>(self, "Root/btnClose");
    if (btnClose) SetShown(&btnClose->gameObject(), false);
}

void TopDataWindow::OnPreOpen() { FreshCurrency(); }

void TopDataWindow::InitMsg() {
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Bind(this, &TopDataWindow::OnCurrencyChange));
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Bind(this, &TopDataWindow::OnCurrencyChange));
    Send::RegisterMsg(SendType::ShowTopClose, BroadcastCallBack::Bind(this, &TopDataWindow::ShowTopClose));
    // The two "add" buttons open the shop once it exists.
    if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
}

void TopDataWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Bind(this, &TopDataWindow::OnCurrencyChange));
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Bind(this, &TopDataWindow::OnCurrencyChange));
    Send::UnregisterMsg(SendType::ShowTopClose, BroadcastCallBack::Bind(this, &TopDataWindow::ShowTopClose));
    if (btnClose) btnClose->RemoveListener(closeListener_);
    closeListener_ = 0;
}

void TopDataWindow::FreshCurrency() {
    const ToolMgr& tools = ToolMgr::Instance();
    const CurrencyMgr& money = CurrencyMgr::Instance();
    if (txtCurrency) txtCurrency->SetText(tools.ACNum(money.Gold(), false, 3));
    if (txtDiamond) txtDiamond->SetText(tools.ACNum(money.Diamond(), false, 3));
}

void TopDataWindow::OnCurrencyChange(const Payload& /*o*/) { FreshCurrency(); }

void TopDataWindow::ShowTopClose(const Payload& o) {
    closeWindowName = o.Get<std::string>(0);
    if (btnClose) SetShown(&btnClose->gameObject(), true);
    isShowOtherWindow = true;
}

void TopDataWindow::OnCloseClick() {
    if (closeWindowName.empty()) return;
    // Closing the named window goes through the window manager once full-screen windows exist.
    if (btnClose) SetShown(&btnClose->gameObject(), false);
    isShowOtherWindow = false;
}

}  // namespace game
