/*
 * Presents a new animal in one of two layouts, chosen by the SetData overload: a single picture,
 * or two parents with their merge result. Both overloads open the window, let the button grow in
 * and start the rays, which the merge delays until its result shows. isUnlock is remembered for
 * the confirm click, where false also closes FusionWindow.
 */
#include "game/screens/NewFloorWindow.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/anim/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/screens/FusionWindow.h"
#include "game/ui/Util.h"

namespace game {

// When the merge clip shows its result.
constexpr float kMergeRevealSeconds = 1.0f;

void NewFloorWindow::SetData(const std::string& key, const std::string& animalID, bool unlock) {
    isUnlock = unlock;
    // With key "animal" and id "3" this is "animal/animal3". The picture is set before the window
    // opens, so InitCtrl must have found the controls by then.
    Util::SetSprite(imgIcon, key + "/animal" + animalID, "UI", false);
    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
    if (imgBG) Util::SetExpandActive(&imgBG->gameObject(), true);
    if (synthesis) Util::SetExpandActive(&synthesis->gameObject(), false);
    BtnAnim();
    Celebrate(0.0f);
}

void NewFloorWindow::SetData(const std::string& mergeIcon) {
    if (imgBG) Util::SetExpandActive(&imgBG->gameObject(), false);
    if (synthesis) {
        Util::SetExpandActive(&synthesis->gameObject(), true);
        synthesis->Rebind();
    }
    Util::SetSprite(imgMergeIcon, "Fusion/animal" + mergeIcon, "UI", false);
    const std::size_t split = mergeIcon.find('_');
    const std::string p0 = mergeIcon.substr(0, split);
    // "7_3" splits into "7" and "3", giving the parents "animal/animal7" and "animal/animal3"
    // beside the result "Fusion/animal7_3". A key without an underscore goes whole into p0. It
    // needs its own case here, because npos + 1 wraps to 0 and would copy the whole key into p1
    // too.
    const std::string p1 = split == std::string::npos ? std::string() : mergeIcon.substr(split + 1);
    Util::SetSprite(imgIcon1, "animal/animal" + p0, "UI", false);
    Util::SetSprite(imgIcon2, "animal/animal" + p1, "UI", false);
    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
    isUnlock = false;
    BtnAnim();
    Celebrate(kMergeRevealSeconds);
}

void NewFloorWindow::BtnAnim() {
    if (!btnOK) return;
    engine::Transform& button = btnOK->transform();
    button.SetLocalScale({0.0f, 0.0f, 0.0f});
    // An earlier tween is stopped, so a quick second reveal does not have two of them scaling the
    // button.
    btnTween_.Kill();
    btnTween_ = engine::TweenScale(button, {1.0f, 1.0f, 1.0f}, time);
}

void NewFloorWindow::Celebrate(float delay) {
    // The burst is started by the rays' tween, so without rays there is no burst either.
    if (!rays) return;
    engine::Transform& glow = rays->transform();
    raysGrow_.Kill();
    raysTurn_.Kill();
    glow.SetLocalScale({0.0f, 0.0f, 0.0f});
    glow.SetLocalRotationZ(0.0f);
    // The burst follows the end of the growth: 0.4 seconds after a purchase, 1.0 + 0.4 = 1.4
    // seconds after a merge. OutBack carries the scale a little past 1 before it settles.
    raysGrow_ = engine::TweenScale(glow, {1.0f, 1.0f, 1.0f}, 0.4f)
                    .SetEase(engine::Ease::OutBack)
                    .SetDelay(delay)
                    .OnComplete([this] {
                        if (burst) burst->Play();
                    });
    // Turns once for 3 seconds and stops, beginning together with the growth.
    raysTurn_ = engine::TweenRotateBy(glow, -30.0f, 3.0f).SetDelay(delay);
}

void NewFloorWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnOK = Util::GetChildControl<engine::Button>(root, "Root/btnOK");
    imgIcon = Util::GetChildControl<engine::UiImage>(root, "Root/imgBG/imgIcon");
    imgIcon1 = Util::GetChildControl<engine::UiImage>(root, "Root/Synthesis/imgIcon1/imgIcon");
    imgIcon2 = Util::GetChildControl<engine::UiImage>(root, "Root/Synthesis/imgIcon2/imgIcon");
    imgMergeIcon = Util::GetChildControl<engine::UiImage>(root, "Root/Synthesis/imgBG/imgIcon");
    synthesis = Util::GetChildControl<engine::Animator>(root, "Root/Synthesis");
    imgBG = Util::GetChildControl<engine::UiImage>(root, "Root/imgBG");
    rays = Util::GetChildControl<engine::UiImage>(root, "Root/Glow/rays");
    burst = Util::GetChildControl<engine::ParticleBurst>(root, "Root/burst");
}

void NewFloorWindow::InitMsg() {
    if (btnOK) okListener_ = btnOK->AddListener([this] { OnOKClick(); });
}

void NewFloorWindow::ClearMsg() {
    okListener_.Disconnect();
}

void NewFloorWindow::OnOKClick() {
    AdManager::Instance().ShowInterstitialAD();
    WindowMgr::Instance().CloseWindow<NewFloorWindow>();
    // After a merge the window below is closed as well, since the merge overload sets isUnlock to
    // false.
    if (!isUnlock) WindowMgr::Instance().CloseWindow<FusionWindow>();
}

}  // namespace game
