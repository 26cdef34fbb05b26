#pragma once
// The row of one unlocked floor in the main window's list: the animal, its name and parents,
// level, income with the bar of the running cycle behind it, upgrade button with its cost, the
// star bar, the prestige rank, and the buttons to prestige, view the animal and switch to its
// skin. Earned cash rises from it as numbers.
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec3.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/economy/EconomyViews.h"
#include "game/economy/ItemState.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
class ParticleBurst;
class Text;
class UiImage;
class Shadow;
}  // namespace engine

namespace game {

class FloorInfo;
class FxEarnProxy;

class FloorView : public FloorRowView {
public:
    // Finds the row's controls in `itemGO`, a copy of the floor template.
    explicit FloorView(engine::GameObject* itemGO);
    FloorView(const FloorView&) = delete;
    FloorView& operator=(const FloorView&) = delete;

    void SetData(game::FloorInfo* floorInfo);
    void ClearData();
    void Fresh();
    void FreshProgress();
    // The cycle bar from the floor's time into its cycle; asks for the frame of its next step.
    void FreshCycle();
    void FreshBtn(bool canUpgrade);
    // The upgrade button for the chosen buy step: its levels, their total price, and whether
    // the cash covers them.
    void FreshBuy();
    void ShowEarn(double gain);
    void HideEarn(FxEarnProxy* fxEarnProxy);
    void OnSkinUnlock();
    // Points the finger again at this row's control for a saved tutorial step: the messages
    // sent while the rows were built at start-up reach nobody.
    void PointGuide();
    // After a rank-up: stars burst from the rank badge, which grows in.
    void CelebrateRank();

    void OnUpgradeClick();
    void OnSwitchClick();
    void OnResetClick();
    void OnBGClick();
    void ClickAnim(engine::Transform& target);
    void GoldChange(const Payload& o);

    engine::Ref<engine::GameObject> ItemGO;
    engine::Ref<engine::Transform> Trans;
    game::FloorInfo* FloorInfo = nullptr;
    ItemState State = ItemState::None;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::GameObject> animEarn;
    std::vector<FxEarnProxy*> earnProxyList;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Button> btnSwitch;
    engine::Ref<engine::UiImage> imgParent1;
    engine::Ref<engine::UiImage> imgParent2;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtIncome;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::UiImage> imgUpgrade;
    engine::Ref<engine::Shadow> shadowUpgrade;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Text> txtLabel;
    // A coin while the cash covers the press, a lock while not: the state is not colour alone.
    engine::Ref<engine::UiImage> imgUpgradeCoin;
    engine::Ref<engine::Button> btnReset;
    engine::Ref<engine::GameObject> imgMax;
    engine::Ref<engine::UiImage> imgRank;
    engine::Ref<engine::ParticleBurst> rankBurst;
    engine::Ref<engine::Text> txtName;
    const std::string lightColor = "#55CF73";
    const std::string lightShadowColor = "#27893F";
    const std::string greyColor = "#D1D1D1";
    const std::string greyShadowColor = "#989898";
    const std::string lightStarColor = "#FFED00";
    const std::string greyStarColor = "#8C8C8C";
    engine::Ref<engine::GameObject> star;
    engine::Ref<engine::UiImage> imgStarProgress;
    std::vector<engine::Ref<engine::UiImage>> starList;
    engine::Ref<engine::UiImage> imgIncome;
    engine::Ref<engine::UiImage> imgCycle;
    engine::Ref<engine::Text> txtRate;
    engine::Tween tween;
    engine::Tween rankTween;
    const engine::Vec3 maxScale{1.2f, 1.2f, 1.2f};
    const engine::Vec3 minScale{0.8f, 0.8f, 0.8f};
    const float scaleTime = 0.1f;
    engine::Ref<engine::Button> btnBG;

private:
    void AddListeners();
    void RemoveListeners();
    // The name of the animal the row shows (its own or its skin).
    void ShowName();

    std::vector<engine::ButtonConnection> clicks_;
    Subscriptions subs_;
};

}  // namespace game
