/*
 * Passes the CEO held by the button to the shared detail window on a tap. The listener is
 * connected once and reads info_ at tap time, so SetData can give the button another CEO without
 * rewiring it.
 */
#include "game/screens/CEOPanelBtnView.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/modifiers/CEOInfo.h"
#include "game/screens/CEOUpgradeWindow.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

CEOPanelBtnView::CEOPanelBtnView(engine::GameObject& itemGO)
    : itemGO_(itemGO),
      btnCeo_(Util::GetChildControl<engine::Button>(itemGO, "BtnCeo")),
      imgIcon_(Util::GetChildControl<engine::UiImage>(itemGO, "BtnCeo/Image")) {
    // The lambda captures this, so the view must keep its address; CEOPanelProxy holds it through
    // a unique_ptr.
    if (btnCeo_) click_ = btnCeo_->AddListener([this] { OnClick(); });
}

void CEOPanelBtnView::SetData(CEOInfo& info) {
    info_ = &info;
    Util::SetSprite(imgIcon_, info.GetCEOIcon(), "UI", false);
}

void CEOPanelBtnView::OnClick() {
    if (!info_) return;
    CEOUpgradeWindow* window = CEOUpgradeWindow::Instance();
    if (!window) return;
    // Set before opening, so that the refresh in OnPreOpen draws this CEO.
    window->SetData(info_);
    WindowMgr::Instance().OpenWindow<CEOUpgradeWindow>();
}

}  // namespace game
