/*
 * Runs the main window's side panel as one unit: OnOpen starts the CEO and tip rows, draws the
 * boost label and connects the listeners, and OnClose undoes the connections. The open_ flag makes
 * repeated calls of either harmless to the pairing. While open, a boost change message leads back
 * to RefreshBoost, which sets text, visibility and width together.
 */
#include "game/screens/TopPanelProxy.h"

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/CEOPanelProxy.h"
#include "game/screens/ShopWindow.h"
#include "game/screens/TipPanelProxy.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {
// itemGO must not be null, as it is dereferenced at once. The children "CEO" and "Tip" are
// optional, and their proxies stay null when absent.
TopPanelProxy::TopPanelProxy(engine::GameObject* itemGO)
    : ItemGO(itemGO),
      Trans(&itemGO->transform()),
      txtMultiple(Util::GetChildControl<engine::Text>(*itemGO, "BtnMul/mul/btnMul/Image/Text")),
      btnMultiple(Util::GetChildControl<engine::Button>(*itemGO, "BtnMul/mul/btnMul")),
      ceoPanelProxy(itemGO->Find("CEO") ? std::make_unique<CEOPanelProxy>(itemGO->Find("CEO"))
                                        : nullptr),
      tipPanelProxy(itemGO->Find("Tip") ? std::make_unique<TipPanelProxy>(itemGO->Find("Tip"))
                                        : nullptr),
      recMul(Util::GetChildControl<engine::RectTransform>(*itemGO, "BtnMul")) {}

// Defined here because the header only forward-declares the two proxy types, and unique_ptr needs
// them complete to delete them.
TopPanelProxy::~TopPanelProxy() = default;

void TopPanelProxy::OnOpen() {
    if (open_) return;
    open_ = true;
    if (ceoPanelProxy) ceoPanelProxy->SetData();
    if (tipPanelProxy) tipPanelProxy->SetData();
    RefreshBoost();
    if (btnMultiple)
        mulListener_ =
            btnMultiple->AddListener([] { WindowMgr::Instance().OpenWindow<ShopWindow>(); });
    subs_.Add(SendType::TotalBoostMulChange, this, &TopPanelProxy::OnTotalBoostMulChange);
    subs_.Add(SendType::UnlockAllView, this, &TopPanelProxy::OnUnlockAllView);
}

void TopPanelProxy::OnClose() {
    if (!open_) return;
    open_ = false;
    if (ceoPanelProxy) ceoPanelProxy->ClearData();
    mulListener_.Disconnect();
    if (tipPanelProxy) tipPanelProxy->ClearData();
    subs_.Clear();
}

// No label means no boost to show: the text is emptied and both objects are hidden.
void TopPanelProxy::RefreshBoost() {
    const std::optional<std::string> label = BoostMgr::Instance().GetBoostMulDes();
    if (txtMultiple) txtMultiple->SetText(label.value_or(""));
    if (recMul) Util::SetExpandActive(&recMul->gameObject(), label.has_value());
    if (!btnMultiple) return;
    Util::SetExpandActive(&btnMultiple->gameObject(), label.has_value());
    // The width follows the button's own active flag, so this must come after the button is
    // switched: 75 with a label, 0 without, at an unchanged height.
    if (recMul) {
        const float height = recMul->rect().height;
        recMul->SetSize({btnMultiple->gameObject().activeSelf() ? width : 0.0f, height});
    }
}

void TopPanelProxy::OnTotalBoostMulChange(const Payload& /*o*/) {
    RefreshBoost();
}

void TopPanelProxy::OnUnlockAllView(const Payload& /*o*/) {
    Util::SetExpandActive(ItemGO, true);
}

}  // namespace game
