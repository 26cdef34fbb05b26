/*
 * Connects the bottom bar's buttons to the windows they open and keeps its badges in step with
 * game messages. The constructor looks the controls up once; OnOpen connects clicks and
 * subscriptions and paints the badges, and OnClose drops the connections again. Gold changes drive
 * the merge badge, diamond changes and CEO upgrades the CEO badge. A free unlock swaps the merge
 * badge for the animal badge, which has priority until a merge click or OnUnlockClick puts it
 * away.
 */
#include "game/screens/BottomPanelProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/features/GuideMgr.h"
#include "game/features/MissionMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/CEOWindow.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/MissionWindow.h"
#include "game/screens/ShopWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

// itemGO is dereferenced at once, so it must not be null. The child paths have to match the
// scene's names exactly, including the spelling "btnMisson".
BottomPanelProxy::BottomPanelProxy(engine::GameObject* itemGO)
    : ItemGO(itemGO),
      Trans(&itemGO->transform()),
      btnShop(Util::GetChildControl<engine::Button>(*itemGO, "BtnShop")),
      btnSpin(Util::GetChildControl<engine::Button>(*itemGO, "BtnSpin")),
      btnMission(Util::GetChildControl<engine::Button>(*itemGO, "btnMisson")),
      btnMerge(Util::GetChildControl<engine::Button>(*itemGO, "BtnMerge")),
      txtMissionTip(Util::GetChildControl<engine::Text>(*itemGO, "btnMisson/tip/Text")),
      missionTipTR(itemGO->Find("btnMisson/tip")),
      btnCEO(Util::GetChildControl<engine::Button>(*itemGO, "BtnCEO")),
      imgMergeTip(Util::GetChildControl<engine::UiImage>(*itemGO, "BtnMerge/tip")),
      imgMergeADTip(Util::GetChildControl<engine::UiImage>(*itemGO, "BtnMerge/ADTip")),
      imgIcon(Util::GetChildControl<engine::UiImage>(*itemGO, "BtnMerge/ADTip/Icon")),
      ceoTip(itemGO->Find("BtnCEO/tip")) {}

void BottomPanelProxy::OnOpen() {
    // A repeated OnOpen stops here; otherwise the listeners and subscriptions would be added a
    // second time.
    if (open_) return;
    open_ = true;
    FreshMissionTip();
    if (btnSpin)
        listeners_.push_back(
            btnSpin->AddListener([] { WindowMgr::Instance().OpenWindow<SpinWindow>(); }));
    if (btnShop)
        listeners_.push_back(
            btnShop->AddListener([] { WindowMgr::Instance().OpenWindow<ShopWindow>(); }));
    if (btnMission) {
        listeners_.push_back(
            btnMission->AddListener([] { WindowMgr::Instance().OpenWindow<MissionWindow>(); }));
    }
    if (btnMerge) listeners_.push_back(btnMerge->AddListener([this] { OnMergeClick(); }));
    if (btnCEO)
        listeners_.push_back(
            btnCEO->AddListener([] { WindowMgr::Instance().OpenWindow<CEOWindow>(); }));
    // Tested on opening only: when the first floor is unlocked while the bar is open, the four
    // buttons appear only once ShowBtn is called.
    ShowBtn(FactoryMgr::Instance().GetUnlcokFloorCount() > 0);
    subs_.Add(SendType::MissionTip, this, &BottomPanelProxy::OnMissionTip);
    subs_.Add(SendType::GoldChange, this, &BottomPanelProxy::OnGoldChange);
    subs_.Add(SendType::OnFreeUnlock, this, &BottomPanelProxy::OnFreeUnlock);
    subs_.Add(SendType::DiamondChange, this, &BottomPanelProxy::OnCEOChange);
    subs_.Add(SendType::CEOUpgrade, this, &BottomPanelProxy::OnCEOChange);
    // If the tutorial stands at its merge step as the bar opens, the merge button's object goes
    // out with the message as the finger's target.
    if (btnMerge && GuideMgr::Instance().GuideCheck(GuideState::Merge)) {
        Send::SendMsg(SendType::FreshFingerPos,
                      {Payload::Ref<engine::GameObject>(&btnMerge->gameObject())});
    }
    FreshMerge();
    FreshCEO();
}

void BottomPanelProxy::OnClose() {
    if (!open_) return;
    open_ = false;
    listeners_.clear();
    subs_.Clear();
}

void BottomPanelProxy::ShowBtn(bool isShow) {
    for (engine::Button* button : {btnShop, btnSpin, btnMission, btnCEO}) {
        if (button) Util::SetExpandActive(&button->gameObject(), isShow);
    }
}

void BottomPanelProxy::FreshMerge() {
    if (!imgMergeTip) return;
    // The animal badge wins: while it is active, a gold change cannot bring the merge badge back
    // beside it, and MergeCheck is not even asked.
    if (imgMergeADTip && imgMergeADTip->gameObject().activeSelf()) {
        Util::SetExpandActive(&imgMergeTip->gameObject(), false);
        return;
    }
    Util::SetExpandActive(&imgMergeTip->gameObject(), FactoryMgr::Instance().MergeCheck(""));
}

void BottomPanelProxy::FreshCEO() {
    const CEOMgr& ceos = CEOMgr::Instance();
    // Both conditions must hold, so the badge goes out as soon as HasCEOLock turns false, however
    // many diamonds there are.
    Util::SetExpandActive(ceoTip, ceos.HasCEOLock() && ceos.CanHire(0));
}

void BottomPanelProxy::OnCEOChange(const Payload& /*o*/) {
    FreshCEO();
}

void BottomPanelProxy::OnUnlockClick() {
    if (imgMergeADTip) Util::SetExpandActive(&imgMergeADTip->gameObject(), false);
    GuideMergeClicked();
}

void BottomPanelProxy::GuideMergeClicked() {
    GuideMgr& guide = GuideMgr::Instance();
    // The state moves on only from the merge step, so merge clicks at other times leave the
    // tutorial where it is.
    if (guide.GuideCheck(GuideState::Merge)) guide.FreshGuideState(GuideState::FusionClick);
}

void BottomPanelProxy::FreshMissionTip() {
    const int completed = MissionMgr::Instance().CompleteCount;
    // A count of 0 hides the badge, 3 shows it with the text "3". The text is written even while
    // the badge is hidden.
    if (missionTipTR) Util::SetExpandActive(missionTipTR, completed > 0);
    if (txtMissionTip) txtMissionTip->SetText(std::to_string(completed));
}

void BottomPanelProxy::OnMissionTip(const Payload& /*o*/) {
    FreshMissionTip();
}

void BottomPanelProxy::OnGoldChange(const Payload& /*o*/) {
    FreshMerge();
}

void BottomPanelProxy::OnFreeUnlock(const Payload& o) {
    const FusionInfo* fusion = o.GetRef<FusionInfo>(0);
    // A message that carries no fusion leaves icon and badges as they were.
    if (!fusion) return;
    // The sprite name is built from the animal's number: AnimalID 7 gives "animal/animal7".
    Util::SetSprite(imgIcon, "animal/animal" + std::to_string(fusion->refAnimal.AnimalID), "UI",
                    false);
    if (imgMergeTip) Util::SetExpandActive(&imgMergeTip->gameObject(), false);
    if (imgMergeADTip) Util::SetExpandActive(&imgMergeADTip->gameObject(), true);
}

void BottomPanelProxy::OnMergeClick() {
    WindowMgr::Instance().OpenWindow<FusionWindow>();
    if (imgMergeADTip) Util::SetExpandActive(&imgMergeADTip->gameObject(), false);
    GuideMergeClicked();
}

}  // namespace game
