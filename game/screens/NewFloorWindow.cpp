/*
 * Fills the reveal window, opens it and starts its animations. Both SetData overloads pick one of
 * two picture groups (a single animal, or two parents and their result), let ShowWhat write the
 * texts, open the window, then run BtnAnim and Celebrate. They differ in timing and exit: a merge
 * holds the rays back until its clip shows the result, and leaves isUnlock false, which OnOKClick
 * reads to close the merge window as well.
 */
#include "game/screens/NewFloorWindow.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Motion.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/anim/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/FusionWindow.h"
#include "game/shell/AnimalNames.h"
#include "game/ui/Util.h"

namespace game {

// When the merge clip shows its result.
constexpr float kMergeRevealSeconds = 1.0f;

void NewFloorWindow::SetData(const std::string& key, const std::string& animalID, bool unlock) {
    isUnlock = unlock;
    Util::SetSprite(imgIcon, key + "/animal" + animalID, "UI", false);
    // Passing false skips the floor lookup, so only the name appears and any floor or income text
    // left by an earlier merge is emptied.
    ShowWhat(animalID, false);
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
    // The key "7_3" splits at index 1 into "7" and "3", the two parents' pictures. Without an
    // underscore the first part is the whole key and the second must be set empty by hand: npos +
    // 1 wraps to 0, so substr would repeat the whole key.
    const std::size_t split = mergeIcon.find('_');
    const std::string p0 = mergeIcon.substr(0, split);
    const std::string p1 = split == std::string::npos ? std::string() : mergeIcon.substr(split + 1);
    Util::SetSprite(imgIcon1, "animal/animal" + p0, "UI", false);
    Util::SetSprite(imgIcon2, "animal/animal" + p1, "UI", false);
    ShowWhat(mergeIcon, true);
    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
    // OnOKClick reads this flag when the button is pressed, so a purchase shown earlier with true
    // must not leave its value behind.
    isUnlock = false;
    BtnAnim();
    // The delay counts from this call, so the rays begin one second after the clip was started
    // above.
    Celebrate(kMergeRevealSeconds);
}

void NewFloorWindow::ShowWhat(const std::string& key, bool isMerge) {
    AnimalNames& names = AnimalNames::Instance();
    if (txtName) txtName->SetText(std::string(names.Name(key)));
    const FloorInfo* floor = nullptr;
    FactoryMgr& factories = FactoryMgr::Instance();
    if (const FactoryInfo* factory =
            isMerge ? factories.GetFacotryInfoFromID(factories.CurFactoryID()) : nullptr) {
        // A floor matches by its own animal or by its skin. The loop runs to the end, so if
        // several floors match, the last one visited is used.
        for (const auto& [id, candidate] : factory->FloorDic()) {
            if (candidate->AnimalKey() == key || candidate->SkinKey() == key)
                floor = candidate.get();
        }
    }
    // A match whose own animal differs from the key can only have come through the skin key. A
    // floor whose animal is "7_3" therefore counts as opened by key "7_3", while a floor with
    // another animal and skin "7_3" counts as reskinned.
    const bool skin = floor && floor->AnimalKey() != key;
    if (!floor) {
        Util::SetTextFormat(txtInfo, "");
    } else if (skin) {
        // The placeholders stand in another order than the arguments: {0} is the animal's name and
        // {1} the floor number.
        Util::SetTextFormat(txtInfo, "第{1}层{0}的皮肤", names.Name(floor->AnimalKey()),
                            floor->GetFloorID());
    } else {
        Util::SetTextFormat(txtInfo, "第{0}层开张了", floor->GetFloorID());
    }
    // Income is shown only for an opened floor; for a skin or no floor the line is emptied, so no
    // old figure stays.
    if (floor && !skin) {
        Util::SetTextFormat(txtIncome, "每秒赚 {0}",
                            ToolMgr::Instance().ACNum(floor->GetPerSecondIncome(), false, 3));
    } else {
        Util::SetTextFormat(txtIncome, "");
    }
}

void NewFloorWindow::BtnAnim() {
    if (!btnOK) return;
    engine::Transform& button = btnOK->transform();
    button.SetLocalScale({0.0f, 0.0f, 0.0f});
    // Ends a tween still running from an earlier reveal, so that two never write the same scale.
    btnTween_.Kill();
    btnTween_ = engine::TweenScale(button, {1.0f, 1.0f, 1.0f}, time);
}

void NewFloorWindow::Celebrate(float delay) {
    if (!rays) return;
    engine::Transform& glow = rays->transform();
    // Both tweens are stopped before the reduced-motion exit, so rays already moving also stop
    // when that setting has been turned on since.
    raysGrow_.Kill();
    raysTurn_.Kill();
    // Under reduced motion the reveal shows no rays at all.
    Util::SetExpandActive(&rays->gameObject(), !engine::Motion::Reduced());
    if (engine::Motion::Reduced()) return;
    glow.SetLocalScale({0.0f, 0.0f, 0.0f});
    glow.SetLocalRotationZ(0.0f);
    // The burst hangs on the end of this tween: it plays 0.4 seconds after a purchase reveal
    // starts and 1.4 seconds after a merge reveal. Without rays, or under reduced motion, this
    // tween is not made and no burst follows.
    raysGrow_ = engine::TweenScale(glow, {1.0f, 1.0f, 1.0f}, 0.4f)
                    .SetEase(engine::Ease::OutBack)
                    .SetDelay(delay)
                    .OnComplete([this] {
                        if (burst) burst->Play();
                    });
    raysTurn_ = engine::TweenRotateBy(glow, -30.0f, 3.0f).SetDelay(delay);
}

// Several pictures share the name imgIcon, and only the full path tells the single animal, the two
// parents and the merge result apart.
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
    txtName = Util::GetChildControl<engine::Text>(root, "Root/txtName");
    txtInfo = Util::GetChildControl<engine::Text>(root, "Root/txtInfo");
    txtIncome = Util::GetChildControl<engine::Text>(root, "Root/txtIncome");
}

// The listener captures this window, so the connection is kept for ClearMsg to cut.
void NewFloorWindow::InitMsg() {
    if (btnOK) okListener_ = btnOK->AddListener([this] { OnOKClick(); });
}

void NewFloorWindow::ClearMsg() {
    okListener_.Disconnect();
}

void NewFloorWindow::OnOKClick() {
    AdManager::Instance().ShowInterstitialAD();
    WindowMgr::Instance().CloseWindow<NewFloorWindow>();
    if (!isUnlock) WindowMgr::Instance().CloseWindow<FusionWindow>();
}

}  // namespace game
