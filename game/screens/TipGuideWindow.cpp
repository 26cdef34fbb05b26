/*
 * Draws a guide hint and follows its button. SetData has to come before Refresh, which draws from
 * the hint stored there; closing drops that pointer, so each opening needs its own SetData.
 */
#include "game/screens/TipGuideWindow.h"

#include "engine/core/Log.h"
#include "game/features/TipGuideInfo.h"
#include "game/screens/ScreenTexts.h"
#include "game/screens/ShopWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {

void TipGuideWindow::SetData(TipInfo* tip) {
    tipInfo = tip;
    // A null tip or one of another kind gives null here, which also clears a hint left by an
    // earlier call.
    tipGuideInfo = dynamic_cast<TipGuideInfo*>(tip);
    if (!tipGuideInfo) engine::Log::Error("tipGuideInfo cant be null");
}

void TipGuideWindow::InitCtrl() {
    TipInfoWindow<TipGuideWindow>::InitCtrl();
    txtDesc = Util::GetChildControl<engine::Text>(gameObject(), "Root/BG/txtDesc");
}

void TipGuideWindow::OnPreClose() {
    TipInfoWindow<TipGuideWindow>::OnPreClose();
    tipGuideInfo = nullptr;
}

void TipGuideWindow::Refresh() {
    if (!tipGuideInfo) {
        engine::Log::Error("TipGuideInfo is null!");
        return;
    }
    const RefTipGuide& row = tipGuideInfo->refTipGuide;
    SetLabel(txtDesc, row.Desc);
    Util::SetSprite(imgIcon, row.IconStr, "UI", false);
    SetLabel(txtBtn, row.TipGuideType == TipGuideType::Spin ? "出发" : "好的");
}

void TipGuideWindow::OnCloseClick() {
    CloseWindow();
}

void TipGuideWindow::OnOKClick() {
    // Without a hint the type falls back to Upgrade, which matches neither test below, so the
    // button just closes the window.
    const TipGuideType type =
        tipGuideInfo ? tipGuideInfo->refTipGuide.TipGuideType : TipGuideType::Upgrade;
    if (type == TipGuideType::Spin) WindowMgr::Instance().OpenWindow<SpinWindow>();
    if (type == TipGuideType::Shop) WindowMgr::Instance().OpenWindow<ShopWindow>();
    CloseWindow();
}

}  // namespace game
