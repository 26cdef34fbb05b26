/*
 * Turns a tap on a tip button into the window that suits the tip. Show stores the tip and the
 * current factory, and OnClick takes the tip out, hides the button and branches on the tip's type.
 */
#include "game/screens/TipBtnView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/TipGiftInfo.h"
#include "game/features/TipGuideInfo.h"
#include "game/screens/GoldItemWindow.h"
#include "game/screens/TipGiftWindow.h"
#include "game/screens/TipGuideWindow.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

TipBtnView::TipBtnView(engine::GameObject& gameObject, TipPanelProxy* owner)
    : go(gameObject),
      btnTip(Util::GetChildControl<engine::Button>(gameObject, "BtnInformation")),
      imgIcon(Util::GetChildControl<engine::UiImage>(gameObject, "BtnInformation/Image")),
      tipPanel(owner) {
    // The listener holds this object's address, so the view must stay where it was built.
    if (btnTip) clickListener_ = btnTip->AddListener([this] { OnClick(); });
}

void TipBtnView::Show(TipInfo* tip) {
    tipInfo = tip;
    isShow = true;
    // Noted when the tip appears and used at the tap, so a gold gift opens for that factory.
    factoryID = FactoryMgr::Instance().CurFactoryID();
    if (imgIcon && tip) {
        const std::string icon = tip->GetIconStr(true, factoryID);
        // The sprite is set again only when its name differs, as a reused button may already carry
        // it.
        if (imgIcon->spriteName() != icon) Util::SetSprite(imgIcon, icon, "UI", false);
    }
    if (go) go->SetAsLastSibling();
    Util::SetExpandActive(go, true);
}

void TipBtnView::OnClick() {
    // Copied out because Hide clears the member.
    TipInfo* tip = tipInfo;
    // Forgotten first: the window may hand the tip straight back to its source.
    Hide();
    if (!tip) return;
    if (tip->tipType == TipType::Gift) {
        auto* gift = dynamic_cast<TipGiftInfo*>(tip);
        if (gift && gift->refTipGift.TipGiftType == TipGiftType::GoldProduct) {
            if (GoldItemWindow* window = GoldItemWindow::Instance())
                window->OpenWindow(gift, factoryID);
        } else if (gift && gift->refTipGift.TipGiftType == TipGiftType::Cash) {
            if (TipGiftWindow* window = TipGiftWindow::Instance()) window->OpenWindow(tip);
        }
        // Gifts end here, so Click is called only for the other tips.
        return;
    }
    if (TipGuideWindow* window = TipGuideWindow::Instance()) {
        window->SetData(tip);
        WindowMgr::Instance().OpenWindow<TipGuideWindow>();
    }
    tip->Click();
}

void TipBtnView::Hide() {
    tipInfo = nullptr;
    isShow = false;
    Util::SetExpandActive(go, false);
}

}  // namespace game
