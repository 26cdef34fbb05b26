/*
 * Runs the prize wheel from advert to payout. RefreshList gives each slice a row and an angle
 * before the window opens; a click shows the advert, whose reward leads through SuccessAD to
 * StartSpin. There the prize is drawn, the slice angle looked up and the tween started, and its
 * completion pays the same index. The tween handle is the shared state: Spinning reads it to block
 * clicks and to keep the rim lights running.
 */
#include "game/screens/SpinWindow.h"

#include "engine/anim/TransformTweens.h"
#include "engine/ui/UiImage.h"
#include "game/features/RewardAd.h"
#include "game/features/SpinMgr.h"
#include "game/ui/Util.h"

namespace game {

namespace {
constexpr float kLightStepSeconds = 0.15f;
constexpr const char* kRim = "wheel_rim";
constexpr const char* kRimAlternate = "wheel_rim_alt";
}  // namespace

void SpinWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    btnSpin = Util::GetChildControl<engine::Button>(root, "Root/BG/layout/btnHire");
    spinParent = root.Find("Root/BG/spinBg");
    rim = Util::GetChildControl<engine::UiImage>(root, "Root/BG/rim");
    // Old slices are dropped first, so a repeated call does not list the children twice.
    viewList.clear();
    if (!spinParent) return;
    for (const auto& child : spinParent->children())
        viewList.push_back(std::make_unique<SpinView>(*child));
}

void SpinWindow::OnPreOpen() {
    RefreshList();
}

void SpinWindow::InitMsg() {
    if (btnSpin) spinListener_ = btnSpin->AddListener([this] { OnSpinClick(); });
    if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
}

void SpinWindow::ClearMsg() {
    spinListener_.Disconnect();
    closeListener_.Disconnect();
}

engine::Transform* SpinWindow::wheel() const {
    return spinParent ? &spinParent->transform() : nullptr;
}

void SpinWindow::RefreshList() {
    const auto& infos = SpinMgr::Instance().infoList;
    // Angles are divided by the number of rows, not slices: with 6 rows and 8 children, the first
    // 6 share the wheel and the last 2 are hidden.
    const int count = static_cast<int>(infos.size());
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        if (i < infos.size())
            viewList[i]->SetData(*infos[i], SpinMgr::SegmentAngle(static_cast<int>(i), count));
        else
            viewList[i]->Clear();
    }
}

void SpinWindow::OnSpinClick() {
    if (Spinning()) return;
    RewardAd::Show(SpinMgr::AD_PLACEMENT, [this] { SuccessAD(); });
}

void SpinWindow::SuccessAD() {
    StartSpin();
}

void SpinWindow::StartSpin() {
    // An advert that pays out while the wheel still turns must not start a second turn.
    if (Spinning() || !spinParent) return;
    const SpinMgr& spins = SpinMgr::Instance();
    const int index = spins.DrawSpin();
    // A drawn row without a slice turns the wheel to 0 and still pays.
    float segmentAngle = 0.0f;
    for (const auto& view : viewList)
        if (view->spinInfo && view->spinInfo->refSpin.Index == index) segmentAngle = view->angle;
    engine::Transform& turning = spinParent->transform();
    // The delta is worked out from the wheel's present rotation, because it rests wherever the
    // last spin left it.
    tweener =
        engine::TweenRotateBy(turning, SpinMgr::SpinDelta(segmentAngle, turning.localRotationZ()),
                              SpinMgr::SPIN_SECONDS)
            .OnComplete([this, index] {
                // Released before paying, so the wheel already counts as stopped while the prize
                // is handed out.
                tweener = {};
                SpinMgr::Instance().PaySpin(index, gameObject().transform().position());
            });
    // Started after the tween is stored, since ChaseLights ends at once if Spinning is false.
    StartRoutine(ENGINE_ROUTINE(ChaseLights()));
}

engine::Routine SpinWindow::ChaseLights() {
    bool alternate = false;
    while (Spinning()) {
        co_await engine::WaitSeconds{kLightStepSeconds};
        // Once the wheel has stopped during the wait this gives false whatever the last picture
        // was, so the rim ends on kRim.
        alternate = !alternate && Spinning();
        Util::SetSprite(rim, alternate ? kRimAlternate : kRim, "UI", false);
    }
}

void SpinWindow::OnCloseClick() {
    if (Spinning()) return;
    CloseWindow();
}

}  // namespace game
