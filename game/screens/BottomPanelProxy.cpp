#include "game/screens/BottomPanelProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/app/Send.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/screens/ScreenControls.h"

namespace game {

BottomPanelProxy::BottomPanelProxy(engine::GameObject* itemGO)
    : ItemGO(itemGO),
      Trans(&itemGO->transform()),
      btnShop(FindControl<engine::Button>(*itemGO, "BtnShop")),
      btnSpin(FindControl<engine::Button>(*itemGO, "BtnSpin")),
      btnMission(FindControl<engine::Button>(*itemGO, "btnMisson")),
      btnMerge(FindControl<engine::Button>(*itemGO, "BtnMerge")),
      txtMissionTip(FindControl<engine::Text>(*itemGO, "btnMisson/tip/Text")),
      missionTipTR(itemGO->Find("btnMisson/tip")),
      btnCEO(FindControl<engine::Button>(*itemGO, "BtnCEO")),
      imgMergeTip(FindControl<engine::UiImage>(*itemGO, "BtnMerge/tip")),
      imgMergeADTip(FindControl<engine::UiImage>(*itemGO, "BtnMerge/ADTip")),
      imgIcon(FindControl<engine::UiImage>(*itemGO, "BtnMerge/ADTip/Icon")) {}

// The buttons die with the bar; only the bus must forget it.
BottomPanelProxy::~BottomPanelProxy() {
    for (const auto& [type, callback] : Handlers()) Send::UnregisterMsg(type, callback);
}

std::vector<std::pair<SendType, BroadcastCallBack>> BottomPanelProxy::Handlers() {
    return {
        {SendType::MissionTip, BroadcastCallBack::Bind(this, &BottomPanelProxy::OnMissionTip)},
        {SendType::GoldChange, BroadcastCallBack::Bind(this, &BottomPanelProxy::OnGoldChange)},
        {SendType::OnFreeUnlock, BroadcastCallBack::Bind(this, &BottomPanelProxy::OnFreeUnlock)},
    };
}

void BottomPanelProxy::OnOpen() {
    if (open_) return;
    open_ = true;
    FreshMissionTip();
    // Shop, missions, spin and CEO get their listeners with their windows.
    if (btnMerge) listeners_.emplace_back(btnMerge, btnMerge->AddListener([this] { OnMergeClick(); }));
    ShowBtn(FactoryMgr::Instance().GetUnlcokFloorCount() > 0);
    for (const auto& [type, callback] : Handlers()) Send::RegisterMsg(type, callback);
    FreshMerge();
}

void BottomPanelProxy::OnClose() {
    if (!open_) return;
    open_ = false;
    for (const auto& [button, id] : listeners_) button->RemoveListener(id);
    listeners_.clear();
    for (const auto& [type, callback] : Handlers()) Send::UnregisterMsg(type, callback);
}

void BottomPanelProxy::ShowBtn(bool isShow) {
    for (engine::Button* button : {btnShop, btnSpin, btnMission, btnCEO}) {
        if (button) SetShown(&button->gameObject(), isShow);
    }
}

void BottomPanelProxy::FreshMerge() {
    if (!imgMergeTip) return;
    if (imgMergeADTip && imgMergeADTip->gameObject().activeSelf()) {
        SetShown(&imgMergeTip->gameObject(), false);
        return;
    }
    SetShown(&imgMergeTip->gameObject(), FactoryMgr::Instance().MergeCheck(""));
}

void BottomPanelProxy::OnUnlockClick() {
    if (imgMergeADTip) SetShown(&imgMergeADTip->gameObject(), false);
}

void BottomPanelProxy::FreshMissionTip() {
    // Completed missions are counted once the missions exist.
    const int completed = 0;
    if (missionTipTR) SetShown(missionTipTR, completed > 0);
    if (txtMissionTip) txtMissionTip->SetText(std::to_string(completed));
}

void BottomPanelProxy::OnMissionTip(const Payload& /*o*/) { FreshMissionTip(); }

void BottomPanelProxy::OnGoldChange(const Payload& /*o*/) { FreshMerge(); }

void BottomPanelProxy::OnFreeUnlock(const Payload& o) {
    const FusionInfo* fusion = o.GetRef<FusionInfo>(0);
    if (!fusion) return;
    SetUISprite(imgIcon, "animal/animal" + std::to_string(fusion->refAnimal.AnimalID));
    if (imgMergeTip) SetShown(&imgMergeTip->gameObject(), false);
    if (imgMergeADTip) SetShown(&imgMergeADTip->gameObject(), true);
}

void BottomPanelProxy::OnMergeClick() {
    // The merge window opens from here once it exists.
    if (imgMergeADTip) SetShown(&imgMergeADTip->gameObject(), false);
}

}  // namespace game
