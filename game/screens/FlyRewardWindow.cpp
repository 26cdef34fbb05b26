/*
 * Presents the bonus of a tapped flyer and grants it when its rewarded advert succeeds. The caller
 * passes the animal through SetFusion, then the type and amount through OpenWindow, which redraws
 * the controls and opens the window. The three grant buttons share OnAdClick; it sends a copy of
 * the offer along with the advert, and SuccessAD grants that copy, whatever the window shows by
 * then.
 */
#include "game/screens/FlyRewardWindow.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ToolMgr.h"
#include "game/features/RewardAd.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

void FlyRewardWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    txtTitle_ = Util::GetChildControl<engine::Text>(root, "Root/BG/title");
    imgIcon_ = Util::GetChildControl<engine::UiImage>(root, "Root/BG/BG/imgIcon");
    txtDesc_ = Util::GetChildControl<engine::Text>(root, "Root/BG/Text (1)");
    txtCount_ = Util::GetChildControl<engine::Text>(root, "Root/BG/BG/txtCount");
    btnCollect_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnCollect");
    btnGet_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnGet");
    btnDoubleIncome_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnDoubleIncome");
    imgFusion_ = root.Find("Root/BG/BG/imgFusion");
    imgFusionIcon_ =
        Util::GetChildControl<engine::UiImage>(root, "Root/BG/BG/imgFusion/Image/imgFusionIcon");
}

// Connects only the buttons that InitCtrl has found, so InitCtrl must run first.
void FlyRewardWindow::InitMsg() {
    if (btnClose_) closeListener_ = btnClose_->AddListener([this] { OnCloseClick(); });
    if (btnCollect_) collectListener_ = btnCollect_->AddListener([this] { OnAdClick(); });
    if (btnGet_) getListener_ = btnGet_->AddListener([this] { OnAdClick(); });
    if (btnDoubleIncome_) doubleListener_ = btnDoubleIncome_->AddListener([this] { OnAdClick(); });
}

void FlyRewardWindow::ClearMsg() {
    closeListener_.Disconnect();
    collectListener_.Disconnect();
    getListener_.Disconnect();
    doubleListener_.Disconnect();
}

void FlyRewardWindow::SetFusion(FusionInfo* fusion) {
    offer_.fusionInfo = fusion;
}

void FlyRewardWindow::OpenWindow(FlyRewardType type, double reward) {
    offer_.curRewardType = type;
    offer_.reward = reward;
    // Each opening gets a new number, even for the same bonus, so SuccessAD can tell them apart.
    ++opening_;
    Refresh();
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

// Sets the texts and sprites for the type, then switches every control that depends on it, so
// nothing is left over from the previous bonus. Cash shows the amount and the collect button,
// double income the description and its own button, an animal the fusion picture in place of the
// icon and the get button.
void FlyRewardWindow::Refresh() {
    const FlyRewardType type = offer_.curRewardType;
    const bool coin = type == FlyRewardType::Coin;
    const bool animal = type == FlyRewardType::FreeAnimal;
    switch (type) {
        case FlyRewardType::Coin:
            SetLabel(txtTitle_, "免费现金");
            SetLabel(txtCount_, ToolMgr::Instance().ACNum(offer_.reward, false, 3));
            Util::SetSprite(imgIcon_, "coin_34a", "UI", false);
            break;
        case FlyRewardType::DoubleIncome:
            SetLabel(txtTitle_, "双倍收入");
            SetLabel(txtDesc_, "5分钟收入增加2倍！");
            Util::SetSprite(imgIcon_, "Bonus_5B", "UI", false);
            break;
        case FlyRewardType::FreeAnimal:
            SetLabel(txtTitle_, "新动物");
            SetLabel(txtDesc_, "");
            Util::SetSprite(imgFusionIcon_, offer_.AnimalSprite(), "UI", false);
            break;
        default:
            break;
    }
    if (txtCount_) Util::SetExpandActive(&txtCount_->gameObject(), coin);
    if (txtDesc_) Util::SetExpandActive(&txtDesc_->gameObject(), !coin);
    if (imgIcon_) Util::SetExpandActive(&imgIcon_->gameObject(), !animal);
    Util::SetExpandActive(imgFusion_, animal);
    if (btnCollect_) Util::SetExpandActive(&btnCollect_->gameObject(), coin);
    if (btnDoubleIncome_)
        Util::SetExpandActive(&btnDoubleIncome_->gameObject(), type == FlyRewardType::DoubleIncome);
    if (btnGet_) Util::SetExpandActive(&btnGet_->gameObject(), animal);
}

void FlyRewardWindow::OnCloseClick() {
    CloseWindow();
}

void FlyRewardWindow::OnAdClick() {
    RewardAd::Show(FlyRewardOffer::AD_PLACEMENT,
                   [this, offer = offer_, opening = opening_] { SuccessAD(offer, opening); });
}

void FlyRewardWindow::SuccessAD(const FlyRewardOffer& offer, std::uint64_t opening) {
    const engine::Vec3 from =
        btnCollect_ ? btnCollect_->gameObject().transform().position() : engine::Vec3{};
    offer.Grant(from);
    // Granting comes first and does not depend on the window. If the advert began at opening 3 and
    // the window now shows opening 4, bonus 3 is paid and the window stays open.
    if (hasOpen && opening == opening_) CloseWindow();
}

}  // namespace game
