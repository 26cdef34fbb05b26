/*
 * Offers a cash gift in two ways: plain collection, or a multiplied sum after an advert.
 * OpenWindow fixes the reward, Refresh prints both sums, and CollectReward or PayAdvert pays one
 * of them. The collect button is governed by the coDelay routine, which is stopped whenever the
 * window closes or an advert starts. Since an advert can finish after its window has closed or
 * reopened, its callbacks carry the gift, amount and opening number they began with.
 */
#include "game/screens/TipGiftWindow.h"

#include "engine/anim/ParticleBurst.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "game/economy/ToolMgr.h"
#include "game/features/RewardAd.h"
#include "game/features/TipGiftInfo.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/WindowMgr.h"

namespace game {

void TipGiftWindow::OpenWindow(TipInfo* tip) {
    tipInfo = tip;
    tipGiftInfo = dynamic_cast<TipGiftInfo*>(tip);
    if (!tipGiftInfo) {
        engine::Log::Error("tipGiftInfo cant be null");
        tipInfo = nullptr;
        return;
    }
    // Drawn once per opening and stored, so the sum paid is the sum the labels showed.
    reward = tipGiftInfo->GetRewardCount();
    WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::InitCtrl() {
    TipInfoWindow<TipGiftWindow>::InitCtrl();
    const engine::GameObject& root = gameObject();
    imgRewardIcon = Util::GetChildControl<engine::UiImage>(root, "Root/BG/imgRewardIcon");
    imgCountIcon = Util::GetChildControl<engine::UiImage>(root, "Root/BG/txtCount/Iamge");
    txtDesc = Util::GetChildControl<engine::Text>(root, "Root/BG/txtDesc");
    txtRewardCount = Util::GetChildControl<engine::Text>(root, "Root/BG/txtCount");
    btnAD = Util::GetChildControl<engine::Button>(root, "Root/BG/btnAD");
    imgAD = Util::GetChildControl<engine::UiImage>(root, "Root/BG/btnAD/layout/icon");
    txtAdMul = Util::GetChildControl<engine::Text>(root, "Root/BG/btnAD/layout/txtMul");
    txtADReward = Util::GetChildControl<engine::Text>(root, "Root/BG/btnAD/txtCount");
    diamondFX = Util::GetChildControl<engine::ParticleBurst>(root, "Root/BG/btnAD/Fx_Diamond");
    SetLabel(txtAdMul, "x" + engine::ToText(adMul));
}

void TipGiftWindow::OnPreOpen() {
    // Raised before anything else, so callbacks from earlier openings no longer match.
    ++opening_;
    Refresh();
    // Hidden on every opening, so each gift keeps the advert alone for its first seconds.
    if (btnOK) Util::SetExpandActive(&btnOK->gameObject(), false);
}

void TipGiftWindow::OnOpen() {
    // Routines need the window shown.
    StopRoutine(coDelay);
    // The handle is kept so that closing or starting an advert can cancel the wait.
    coDelay = StartRoutine(ENGINE_ROUTINE(ShowOKDelay()));
}

void TipGiftWindow::OnPreClose() {
    // Otherwise a wait begun for this gift could reveal the collect button during the next one.
    StopRoutine(coDelay);
    coDelay = {};
    TipInfoWindow<TipGiftWindow>::OnPreClose();
    tipGiftInfo = nullptr;
}

engine::Routine TipGiftWindow::ShowOKDelay() {
    co_await engine::WaitSeconds{kOKDelaySeconds};
    // The routine is finishing by itself, so its handle is dropped and nobody stops it later.
    coDelay = {};
    if (btnOK) Util::SetExpandActive(&btnOK->gameObject(), true);
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow<TipGiftWindow>::InitMsg();
    if (btnAD) adListener_ = btnAD->AddListener([this] { OnADClick(); });
}

void TipGiftWindow::ClearMsg() {
    TipInfoWindow<TipGiftWindow>::ClearMsg();
    adListener_.Disconnect();
}

void TipGiftWindow::Refresh() {
    if (!tipGiftInfo) return;
    SetLabel(txtTitle, "随机礼物");
    Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(true, 0), "UI", false);
    SetLabel(txtDesc, tipGiftInfo->refTipGift.Desc);
    const ToolMgr& tools = ToolMgr::Instance();
    SetLabel(txtRewardCount, tools.ACNum(reward, false, 3));
    // With adMul at 10, a reward of 500 is offered here as 5000.
    SetLabel(txtADReward, tools.ACNum(reward * adMul, false, 3));
}

void TipGiftWindow::OnCloseClick() {
    CloseWindow();
}

void TipGiftWindow::OnOKClick() {
    CollectReward(1.0f);
}

void TipGiftWindow::OnADClick() {
    if (!tipGiftInfo || !hasOpen) return;
    // Taken as local copies because the members are cleared on closing and overwritten by the next
    // gift. The gift object itself must live until the advert ends.
    const TipGiftInfo* gift = tipGiftInfo;
    const double amount = reward * adMul;
    const std::uint64_t opening = opening_;
    // If no advert starts, the routine and the collect button are left as they were.
    if (!RewardAd::Show(
            TipGiftInfo::AD_PLACEMENT,
            [this, gift, amount, opening] { PayAdvert(*gift, amount, opening); },
            [this, opening] { AdvertFailed(opening); }))
        return;
    // Collecting once while the advert plays would take the gift from under it.
    StopRoutine(coDelay);
    coDelay = {};
    if (btnOK) Util::SetExpandActive(&btnOK->gameObject(), false);
}

void TipGiftWindow::CollectReward(float mul) {
    if (!tipGiftInfo || !hasOpen) return;
    // Read before closing; without an advert button the payout starts from the zero vector.
    const engine::Vec3 from = btnAD ? btnAD->gameObject().transform().position() : engine::Vec3{};
    tipGiftInfo->PayOut(reward * mul, from);
    CloseWindow();
}

// Pays first and without looking at the window's state. If the advert began at opening 3 and the
// window is now at 4, the old amount is still paid and the new gift stays open.
void TipGiftWindow::PayAdvert(const TipGiftInfo& gift, double amount, std::uint64_t opening) {
    const engine::Vec3 from = btnAD ? btnAD->gameObject().transform().position() : engine::Vec3{};
    gift.PayOut(amount, from);
    if (hasOpen && opening == opening_) CloseWindow();
}

// Brings the collect button back at once, without another delay, since OnADClick had stopped the
// routine. A later opening keeps its own delay.
void TipGiftWindow::AdvertFailed(std::uint64_t opening) {
    if (hasOpen && opening == opening_ && btnOK) Util::SetExpandActive(&btnOK->gameObject(), true);
}

}  // namespace game
