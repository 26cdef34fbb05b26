/*
 * Draws one floor's row and turns its button presses into upgrades, skin switches, opened windows
 * and tutorial steps. SetData binds the row to a floor, redraws it and attaches the listeners;
 * ClearData undoes this so that the row can serve another floor. Fresh redraws the whole row and
 * ends with FreshBuy, FreshProgress and FreshCycle, which also run alone when only gold, level or
 * time has moved. All four return at once while FloorInfo is null. Earned cash goes through
 * ShowEarn, which keeps pointers to the floating numbers until HideEarn takes them out.
 */
#include "game/screens/FloorView.h"

#include <algorithm>

#include "engine/anim/IdleMotion.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenRest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/economy/UpgradeStep.h"
#include "game/features/GuideMgr.h"
#include "game/screens/CycleBar.h"
#include "game/screens/FxEarnProxy.h"
#include "game/screens/MainWindow.h"
#include "game/screens/ResetFloorWindow.h"
#include "game/screens/ShowWindow.h"
#include "game/shell/AnimalNames.h"
#include "game/ui/ObjectPool.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

bool AtGuide(GuideState state) {
    return GuideMgr::Instance().GuideCheck(state);
}

// Points the tutorial finger at a control.
void PointFingerAt(engine::GameObject& control) {
    Send::SendMsg(SendType::FreshFingerPos, {Payload::Ref<engine::GameObject>(&control)});
}

engine::Color Hex(const std::string& hex) {
    return ToolMgr::Instance().HexToColor(hex);
}

// "3_1" -> {"3", "1"}; a key without "_" gives itself and an empty second part.
std::pair<std::string, std::string> SplitKey(const std::string& key) {
    const auto cut = key.find('_');
    if (cut == std::string::npos) return {key, ""};
    return {key.substr(0, cut), key.substr(cut + 1)};
}

}  // namespace

// itemGO is dereferenced right away and must not be null. The button, image and shadow of the
// upgrade control are three components of one object, so the same path is looked up three times.
FloorView::FloorView(engine::GameObject* itemGO)
    : ItemGO(itemGO),
      Trans(&itemGO->transform()),
      rect(itemGO->GetComponent<engine::RectTransform>()),
      animEarn(itemGO->Find("window/coinCount")),
      imgIcon(Util::GetChildControl<engine::UiImage>(*itemGO, "window/btnBG/imgIcon")),
      btnSwitch(Util::GetChildControl<engine::Button>(*itemGO, "window/btnSwitch")),
      imgParent1(Util::GetChildControl<engine::UiImage>(*itemGO, "window/parent1/mask/imgIcon")),
      imgParent2(Util::GetChildControl<engine::UiImage>(*itemGO, "window/parent2/mask/imgIcon")),
      txtLevel(Util::GetChildControl<engine::Text>(*itemGO, "window/imgLv/txtLv")),
      txtIncome(Util::GetChildControl<engine::Text>(*itemGO, "window/imgIncome/txtIncome")),
      btnUpgrade(Util::GetChildControl<engine::Button>(*itemGO, "window/btnUpgrade")),
      imgUpgrade(Util::GetChildControl<engine::UiImage>(*itemGO, "window/btnUpgrade")),
      shadowUpgrade(Util::GetChildControl<engine::Shadow>(*itemGO, "window/btnUpgrade")),
      txtCost(Util::GetChildControl<engine::Text>(*itemGO, "window/btnUpgrade/txtCost")),
      txtLabel(Util::GetChildControl<engine::Text>(*itemGO, "window/btnUpgrade/txtLabel")),
      imgUpgradeCoin(Util::GetChildControl<engine::UiImage>(*itemGO, "window/btnUpgrade/imgCoin")),
      btnReset(Util::GetChildControl<engine::Button>(*itemGO, "window/btnReset")),
      imgMax(itemGO->Find("window/imgMax")),
      imgRank(Util::GetChildControl<engine::UiImage>(*itemGO, "window/rank")),
      rankBurst(Util::GetChildControl<engine::ParticleBurst>(*itemGO, "window/rankBurst")),
      txtName(Util::GetChildControl<engine::Text>(*itemGO, "window/nameplate/txtName")),
      star(itemGO->Find("window/imgStarBG")),
      imgStarProgress(
          Util::GetChildControl<engine::UiImage>(*itemGO, "window/imgStarBG/imgProgress")),
      imgIncome(Util::GetChildControl<engine::UiImage>(*itemGO, "window/imgIncome")),
      imgCycle(Util::GetChildControl<engine::UiImage>(*itemGO, "window/imgIncome/imgCycle")),
      txtRate(Util::GetChildControl<engine::Text>(*itemGO, "window/imgIncome/txtRate")),
      btnBG(Util::GetChildControl<engine::Button>(*itemGO, "window/btnBG")) {
    if (imgStarProgress) {
        // The stars are the children of the progress image, and FreshProgress lights them in this
        // order. Children without an image are left out, so they do not count as a star.
        for (const auto& child : imgStarProgress->gameObject().children()) {
            if (auto* image = child->GetComponent<engine::UiImage>()) starList.push_back(image);
        }
    }
}

// floorInfo must not be null and has to outlive the binding, because the row keeps the bare
// pointer until ClearData. Calling this on a row already in use rebinds it to the new floor.
void FloorView::SetData(game::FloorInfo* floorInfo) {
    FloorInfo = floorInfo;
    FloorInfo->GetFloorView(this);
    if (animEarn) animEarn->SetActive(true);
    // The key of a fused animal names both parents: "3_1" gives the icon "Fusion/animal3_1" and
    // the parent pictures "animal/animal3" and "animal/animal1".
    const auto [p0, p1] = SplitKey(FloorInfo->AnimalKey());
    Util::SetSprite(imgIcon, "Fusion/animal" + FloorInfo->AnimalKey(), "UI", false);
    // Each floor's animal hops on its own beat, so that the rooms never move all at once.
    if (auto* hop = imgIcon ? imgIcon->gameObject().GetComponent<engine::IdleMotion>() : nullptr)
        hop->SetPhase(1.7f * static_cast<float>(FloorInfo->GetFloorID()));
    Util::SetSprite(imgParent1, "animal/animal" + p0, "UI", false);
    Util::SetSprite(imgParent2, "animal/animal" + p1, "UI", false);
    if (btnSwitch) Util::SetExpandActive(&btnSwitch->gameObject(), FloorInfo->hasSkin);
    // Read before State is overwritten: a row that was already in use has its listeners, and
    // adding them again would run each click handler twice per press.
    const bool wasInUse = State == ItemState::InUse;
    State = ItemState::InUse;
    ItemGO->SetActive(true);
    Fresh();
    if (!wasInUse) AddListeners();
    if (btnBG && AtGuide(GuideState::ShowClick)) PointFingerAt(btnBG->gameObject());
}

// Frees the row for reuse. FactoryView recognises a free row by its null FloorInfo, and the state
// check makes a second call skip the listeners.
void FloorView::ClearData() {
    FloorInfo = nullptr;
    if (State == ItemState::InUse) RemoveListeners();
    State = ItemState::None;
    Trans->SetLocalPosition({0, 0, 0});
    ItemGO->SetActive(false);
}

void FloorView::Fresh() {
    if (!FloorInfo) return;
    const ToolMgr& tools = ToolMgr::Instance();
    const int level = FloorInfo->Level();
    const int prestige = FloorInfo->PrestigeLv();
    Util::SetTextFormat(txtLevel, "等级{0}", level);
    ShowName();
    if (txtIncome)
        Util::SetTextFormat(txtIncome, "{0}/秒",
                            tools.ACNum(FloorInfo->GetPerSecondIncome(), false, 3));
    // The highest prestige follows the floor's place in its group of ten: floor 3 and floor 13
    // allow 3, and floor 10 gives remainder 0 and so allows 10.
    int cap = FloorInfo->RefFloor.FloorID % 10;
    if (cap == 0) cap = 10;
    const bool atTop = level >= FactoryInfo::MAX_FLOOR_LEVEL;
    // At the top level the upgrade button goes away and exactly one of these two takes over. With
    // a cap of 3, prestige 2 offers the reset and prestige 3 shows the max mark; below the top
    // level both stay hidden.
    if (btnReset) Util::SetExpandActive(&btnReset->gameObject(), prestige < cap && atTop);
    Util::SetExpandActive(imgMax, prestige >= cap && atTop);
    if (imgRank) {
        Util::SetExpandActive(&imgRank->gameObject(), prestige > 0);
        // Prestige 0 has no badge, so a sprite is only set from rank 1 up, for example "ranking2"
        // for prestige 2.
        if (prestige > 0)
            Util::SetSprite(imgRank, "ranking" + std::to_string(prestige), "UI", false);
    }
    if (btnUpgrade) Util::SetExpandActive(&btnUpgrade->gameObject(), !atTop);
    FreshBuy();
    // A prestige drops the level back to 1: the stars and bar must follow.
    FreshProgress();
    FreshCycle();
}

void FloorView::FreshProgress() {
    if (!FloorInfo) return;
    if (imgStarProgress) imgStarProgress->SetFillAmount(FloorInfo->GetStepProgress());
    const int level = FloorInfo->Level();
    // One star per 5 levels up to 15, then one per 10. Level 1 lights 1, level 5 lights 2, level
    // 15 lights 4, level 24 still 4 and level 25 lights 5. Both formulas give 4 at level 15, so
    // the count never jumps there.
    const int lit = level <= 15 ? level / 5 + 1 : (level - 15) / 10 + 4;
    for (int i = 0; i < static_cast<int>(starList.size()); ++i) {
        starList[i]->SetColor(Hex(i < lit ? lightStarColor : greyStarColor));
    }
}

// Called on each manager update as well as from Fresh. A steady bar shows the payout rate as text
// and asks for no further frame; a moving one hides that text and, on an unlocked floor, requests
// the frame of its next step.
void FloorView::FreshCycle() {
    if (!FloorInfo || !imgCycle) return;
    const CycleBarShow show = CycleBarAt(FloorInfo->CurTime(), FloorInfo->ProductMoveTime());
    imgCycle->SetFillAmount(show.fill);
    if (txtRate) {
        Util::SetExpandActive(&txtRate->gameObject(), show.steady);
        if (show.steady)
            Util::SetTextFormat(txtRate, "{0}次/秒",
                                ToolMgr::Instance().ACNum(show.payoutsPerSecond, false, 3));
    }
    // A resting screen moves the bar when it wakes to show the earnings, not a hundred times
    // a cycle.
    if (!show.steady && FloorInfo->State == FloorState::Unlock && !engine::ScreenRest::IsResting())
        engine::FrameDemand::InGameSeconds(show.nextStepIn);
}

void FloorView::FreshBuy() {
    if (!FloorInfo) return;
    // OnUpgradeClick reads the same stored step, so a press buys by the step that the label and
    // price were worked out from.
    const BuyStep step = StoredBuyStep();
    const UpgradePlan plan = PlanUpgrade(*FloorInfo, step, CurrencyMgr::Instance().Gold());
    if (txtCost) txtCost->SetText(ToolMgr::Instance().ACNum(plan.price, false, 3));
    if (txtLabel) {
        if (step == BuyStep::One)
            Util::SetTextFormat(txtLabel, "升级");
        else
            Util::SetTextFormat(txtLabel, "升级×{0}", plan.levels);
    }
    // The plan is measured against the current gold, so this must run again whenever gold, level
    // or the chosen step changes.
    FreshBtn(plan.affordable);
}

void FloorView::FreshBtn(bool canUpgrade) {
    // Nothing is touched unless the button flips between usable and not. The coin or lock and the
    // colours are therefore written only together with interactable, and the template's starting
    // look has to match its starting state.
    if (!btnUpgrade || btnUpgrade->interactable() == canUpgrade) return;
    if (AtGuide(GuideState::AnimalUpgrade)) PointFingerAt(btnUpgrade->gameObject());
    btnUpgrade->SetInteractable(canUpgrade);
    Util::SetSprite(imgUpgradeCoin, canUpgrade ? "coin" : "lock", "UI", false);
    if (imgUpgrade) imgUpgrade->SetColor(Hex(canUpgrade ? lightColor : greyColor));
    if (shadowUpgrade)
        shadowUpgrade->SetEffectColor(Hex(canUpgrade ? lightShadowColor : greyShadowColor));
}

void FloorView::ShowEarn(double gain) {
    if (!animEarn) return;
    // One number a row: payouts closer together than it shows add to the one shown, as long as
    // they are paid at the multiplier it says; otherwise it would say more or less than was paid.
    if (!earnProxyList.empty()) {
        FxEarnProxy* shown = earnProxyList.back();
        // With 5 on show, a payout of 7 at the same multiplier joins that number. If the
        // multiplier has changed since, the old number is cleared and the 7 starts a new one.
        if (shown->multiplier() == FxEarnProxy::PaidMultiplier()) return shown->AddGain(gain);
        shown->ClearData();
    }
    engine::Transform& anchor = animEarn->transform();
    engine::GameObject* number = ObjectPool::Instance().Get("Particle", "coinCount", anchor, false);
    if (!number) return;
    // A small random shift to either side keeps successive numbers from rising along exactly the
    // same line.
    const float r = engine::Random::LooksRange(-0.25f, 0.25f);
    number->transform().SetPosition(anchor.position() +
                                    engine::Vec3{r * FxEarnProxy::kSpread, 0, 0});
    // The number comes from a pool and may carry the rotation and scale of its last use, so both
    // are reset.
    number->transform().SetLocalRotationZ(0);
    number->transform().SetLocalScale({1, 1, 1});
    MainWindow* window = MainWindow::Instance();
    // The start position is taken from the row's anchor first; only then does the number move
    // under the main window's own holder. The proxy still gets the anchor below.
    if (window && window->coinCount) number->SetParent(window->coinCount, true);
    FxEarnProxy& proxy = Util::AddMissingComponent<FxEarnProxy>(*number);
    proxy.SetData(gain, this, &anchor);
    // A pooled number keeps its proxy component, so the same pointer can come round again; it is
    // listed once only.
    if (std::find(earnProxyList.begin(), earnProxyList.end(), &proxy) == earnProxyList.end()) {
        earnProxyList.push_back(&proxy);
    }
}

// Only forgets the pointer and leaves the number itself alone; a pointer that is not listed is
// ignored. With the list empty, the next payout starts a fresh number.
void FloorView::HideEarn(FxEarnProxy* fxEarnProxy) {
    std::erase(earnProxyList, fxEarnProxy);
}

void FloorView::OnSkinUnlock() {
    if (!FloorInfo || !btnSwitch) return;
    // The flag is read from the floor again, so the button appears only if this floor really has
    // its skin.
    Util::SetExpandActive(&btnSwitch->gameObject(), FloorInfo->hasSkin);
    if (AtGuide(GuideState::SkinClick)) PointFingerAt(btnSwitch->gameObject());
}

void FloorView::PointGuide() {
    if (!FloorInfo) return;
    if (btnBG && AtGuide(GuideState::ShowClick)) PointFingerAt(btnBG->gameObject());
    // Only a row whose floor has a skin can answer this step, since the switch button is hidden on
    // the others.
    if (btnSwitch && FloorInfo->hasSkin && AtGuide(GuideState::SkinClick))
        PointFingerAt(btnSwitch->gameObject());
}

void FloorView::OnUpgradeClick() {
    if (!FloorInfo) return;
    BuyUpgrade(*FloorInfo, StoredBuyStep());
    if (AtGuide(GuideState::AnimalUpgrade))
        GuideMgr::Instance().FreshGuideState(GuideState::SkinClick);
    // The stars and bar are redrawn at once from the floor's level after the purchase, and the
    // income plate pulses as an answer to the press.
    FreshProgress();
    if (imgIncome) ClickAnim(imgIncome->transform());
}

void FloorView::OnSwitchClick() {
    if (!FloorInfo) return;
    // The choice is stored on the floor, not in the row, so ShowName, OnBGClick and a later press
    // all read the same flag.
    FloorInfo->isOnSkin = !FloorInfo->isOnSkin;
    Util::SetSprite(
        imgIcon,
        "Fusion/animal" + (FloorInfo->isOnSkin ? FloorInfo->SkinKey() : FloorInfo->AnimalKey()),
        "UI", false);
    ShowName();
    if (AtGuide(GuideState::SkinClick)) GuideMgr::Instance().FreshGuideState(GuideState::Finish);
}

void FloorView::ShowName() {
    if (!txtName || !FloorInfo) return;
    const std::string& key = FloorInfo->isOnSkin ? FloorInfo->SkinKey() : FloorInfo->AnimalKey();
    txtName->SetText(std::string(AnimalNames::Instance().Name(key)));
}

void FloorView::CelebrateRank() {
    if (rankBurst) rankBurst->Play();
    if (!imgRank) return;
    engine::Transform& badge = imgRank->transform();
    // A grow-in still running is stopped before the scale is set to zero, otherwise two tweens
    // would write the same badge. OutBack carries the badge slightly past full size before it
    // settles at 1.
    rankTween.Kill();
    badge.SetLocalScale({0.0f, 0.0f, 0.0f});
    rankTween = engine::TweenScale(badge, {1.0f, 1.0f, 1.0f}, 0.4f).SetEase(engine::Ease::OutBack);
}

void FloorView::OnResetClick() {
    // The window is opened before its instance is asked for, and the floor is handed over only if
    // there is one.
    WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
    if (ResetFloorWindow* window = ResetFloorWindow::Instance()) window->SetData(FloorInfo);
    FreshProgress();
}

void FloorView::OnBGClick() {
    if (!FloorInfo) return;
    if (ShowWindow* window = ShowWindow::Instance()) {
        // The window gets the key of the animal the row shows now, skin or own, together with
        // whether a skin exists and is on.
        window->SetData(FloorInfo->isOnSkin ? FloorInfo->SkinKey() : FloorInfo->AnimalKey(),
                        FloorInfo->hasSkin, FloorInfo->isOnSkin);
    }
    if (!AtGuide(GuideState::ShowClick)) return;
    if (MainWindow* window = MainWindow::Instance()) window->HideFinger();
    // A floor still at level 1 leads on to the upgrade lesson; one that is already higher, say
    // level 4, skips it and goes straight to the skin step.
    GuideMgr::Instance().FreshGuideState(FloorInfo->Level() == 1 ? GuideState::AnimalUpgrade
                                                                 : GuideState::SkinClick);
}

void FloorView::ClickAnim(engine::Transform& target) {
    tween.Kill();
    engine::Transform* shown = &target;
    const engine::Vec3 peak = maxScale;
    const float time = scaleTime;
    // Each leg starts when the one before completes: down to 0.8, up to 1.2, back to 1, at 0.1 s
    // each, so 0.3 s in all. The callbacks hold copies of the peak and time and a pointer to the
    // target, which must outlive the pulse.
    tween = engine::TweenScale(target, minScale, scaleTime).OnComplete([shown, peak, time] {
        engine::TweenScale(*shown, peak, time).OnComplete([shown, time] {
            engine::TweenScale(*shown, {1, 1, 1}, time);
        });
    });
}

void FloorView::GoldChange(const Payload& /*o*/) {
    // Of all the row shows, only the price, label and state of the upgrade button depend on gold,
    // so the rest is not redrawn.
    FreshBuy();
}

// The click handlers capture this row, so their connections are kept in clicks_ and dropped
// together in RemoveListeners. Buttons the template lacks are passed over.
void FloorView::AddListeners() {
    if (btnSwitch) clicks_.push_back(btnSwitch->AddListener([this] { OnSwitchClick(); }));
    if (btnUpgrade) clicks_.push_back(btnUpgrade->AddListener([this] { OnUpgradeClick(); }));
    if (btnReset) clicks_.push_back(btnReset->AddListener([this] { OnResetClick(); }));
    if (btnBG) clicks_.push_back(btnBG->AddListener([this] { OnBGClick(); }));
    subs_.Add(SendType::GoldChange, this, &FloorView::GoldChange);
}

// Also ends the gold subscription, so a released row no longer reacts to gold changes while it
// waits for its next floor.
void FloorView::RemoveListeners() {
    clicks_.clear();
    subs_.Clear();
}

}  // namespace game
