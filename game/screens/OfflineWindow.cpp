/*
 * Works out the income earned while away, shows it and pays it out once. OpenWindow stores the sum
 * and clears paid_; after that the close and collect buttons, a finished advert and the diamond
 * button all go through Collect, which sets paid_ again, so whichever comes first decides the
 * multiple. While the window listens, each diamond change repaints the ×3 button.
 */
#include "game/screens/OfflineWindow.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/Util.h"

namespace game {

void OfflineWindow::OpenWindow(std::int64_t offlineTime) {
    // At 500 a second, 3600 counted seconds give 1,800,000; the advert would make that 3,600,000
    // and the diamonds 5,400,000.
    const double sum =
        FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(offlineTime);
    // Leaves before any field is touched, so an offer already on screen keeps its sum and its
    // paid_ state.
    if (sum <= 0.0) return;
    // A second return while the window is still open offers the newer sum; it is paid once.
    reward = sum;
    paid_ = false;
    Util::SetTextFormat(txtCount, ToolMgr::Instance().ACNum(reward, false, 3));
    Util::SetTextFormat(txtCost, std::to_string(diamondCost));
    // The cap is no surprise: how long the player was away, and how much of it counted.
    const std::int64_t away = std::max(OfflineMgr::Instance().lastAwaySeconds, offlineTime);
    // With lastAwaySeconds at 18000 and offlineTime at 7200 this reads 5 hours away, 2 hours
    // counted. Taking the larger value for the time away keeps the counted time from ever
    // exceeding it.
    Util::SetTextFormat(txtAway, "离开 {0} · 计入 {1}", DurationText(away),
                        DurationText(offlineTime));
    Util::SetTextFormat(txtCap,
                        "离开的时间最多计入 {0}。雇用或升级有“离线收益时间上限”技能的CEO可以延长。",
                        DurationText(OfflineMgr::Instance().OffTimeCap()));
    // Painted on each opening, because DiamondChange is heard only between InitMsg and ClearMsg
    // and the balance may have moved outside that span.
    ShowDiamondCost();
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    txtCount = Util::GetChildControl<engine::Text>(root, "Root/BG/missionsBg/txtCount");
    txtAway = Util::GetChildControl<engine::Text>(root, "Root/BG/txtAway");
    txtCap = Util::GetChildControl<engine::Text>(root, "Root/BG/txtCap");
    btnCollect = Util::GetChildControl<engine::Button>(root, "Root/BG/btnCollect");
    btnAD = Util::GetChildControl<engine::Button>(root, "Root/BG/btnAD");
    btnDiamond = Util::GetChildControl<engine::Button>(root, "Root/BG/btnDiamond");
    txtCost = Util::GetChildControl<engine::Text>(root, "Root/BG/btnDiamond/txtCount");
    diamondFX = Util::GetChildControl<engine::ParticleBurst>(root, "Root/BG/btnDiamond/Fx_Diamond");
    // The template's colour has to be read before ShowDiamondCost first paints the button, since
    // that overwrites it and later needs it back.
    if (auto* face = Util::GetChildControl<engine::UiImage>(root, "Root/BG/btnDiamond"))
        diamondFace_ = face->color();
}

void OfflineWindow::InitMsg() {
    if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
    if (btnCollect) collectListener_ = btnCollect->AddListener([this] { OnCloseClick(); });
    subs_.Add(SendType::DiamondChange, this, &OfflineWindow::OnDiamondChange);
    if (btnAD) adListener_ = btnAD->AddListener([this] { OnADClick(); });
    if (btnDiamond) diamondListener_ = btnDiamond->AddListener([this] { OnDiamondClick(); });
}

void OfflineWindow::ClearMsg() {
    subs_.Clear();
    closeListener_.Disconnect();
    collectListener_.Disconnect();
    adListener_.Disconnect();
    diamondListener_.Disconnect();
}

// paid_ starts out true, so nothing can be paid before OpenWindow has made an offer. It is set
// before the coins are added and the message is sent, so a handler that leads back here finds the
// reward already taken.
void OfflineWindow::Collect(int mul) {
    if (paid_) return;
    paid_ = true;
    CurrencyMgr::Instance().AddCoin(reward * static_cast<double>(mul));
    Send::SendMsg(SendType::ShowFlyCoin,
                  {Payload::Enum(CurrencyType::Cash), Payload::Vector(transform().position()),
                   Payload::Int(20)});
}

void OfflineWindow::OnDiamondChange(const Payload&) {
    ShowDiamondCost();
}

void OfflineWindow::ShowDiamondCost() {
    auto* face = btnDiamond ? btnDiamond->gameObject().GetComponent<engine::UiImage>() : nullptr;
    if (!face) return;
    // Exactly 50 diamonds are enough; 49 bring the grey face and the lock.
    const bool enough = CurrencyMgr::Instance().Diamond() >= static_cast<double>(diamondCost);
    face->SetColor(enough ? diamondFace_ : kShortOfDiamondsColor);
    // Not by colour alone: a lock stands in for the diamond while they are too few.
    Util::SetSprite(Util::GetChildControl<engine::UiImage>(btnDiamond->gameObject(), "imgDiamond"),
                    enough ? "diamond" : "lock", "UI", false);
}

void OfflineWindow::Close() {
    WindowMgr::Instance().CloseWindow<OfflineWindow>();
}

// Serves both the close and the collect button, so dismissing the window still pays the single
// sum.
void OfflineWindow::OnCloseClick() {
    Collect(1);
    Close();
}

void OfflineWindow::OnADClick() {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        MsgTipWindow::ShowTip("请等待", {}, ToastTone::Refusal);
        return;
    }
    // Nothing is paid when the advert is requested, only when the callback runs. If the reward was
    // collected by another button meanwhile, Collect(2) adds nothing.
    ads.ShowRewardAD("Offline", [this] { SuccessAD(); });
}

void OfflineWindow::SuccessAD() {
    Collect(2);
    Close();
}

void OfflineWindow::OnDiamondClick() {
    CurrencyMgr& currencies = CurrencyMgr::Instance();
    if (currencies.Diamond() < static_cast<double>(diamondCost)) {
        MsgTipWindow::ShowTip("钻石不多", {}, ToastTone::Refusal);
        return;
    }
    // Must come before the diamonds are taken: Collect makes the same test, but by then the price
    // would be gone without a reward. With 120 diamonds and a reward of 1000, the player ends with
    // 70 diamonds and 3000 more coins.
    if (paid_) return;
    currencies.AddDiamond(-static_cast<double>(diamondCost));
    Collect(3);
    Close();
    if (diamondFX) diamondFX->Play();
}

}  // namespace game
