#pragma once
// One animal of the merge window's list: its picture, a buy button with the price while it is
// locked, a ring while it is picked and "Max" once every merge with the picked animal is done.
#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Shadow;
class Text;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class FusionInfo;
class FusionWindow;

class FusionPanel {
public:
    // `copy` is a copy of the panel template; `index` its place in the window's list.
    FusionPanel(engine::GameObject& copy, int index, FusionWindow& window);
    FusionPanel(const FusionPanel&) = delete;
    FusionPanel& operator=(const FusionPanel&) = delete;

    // Binds the animal and shows the panel; on opening, scrolls to an animal on sale now.
    void SetData(FusionInfo* info, bool isOpen);
    // Un-picks, hides and stops listening.
    void ClearData();
    void Fresh();
    // The buy button's state and colours.
    void FreshColor();
    // Un-picks the panel.
    void FreshSelect();
    // "Max" over an unlocked animal that has nothing left to merge with the picked one.
    void FusionCheck(bool isMax);

    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::Transform> Trans;
    engine::Ref<engine::Button> btnSelect;
    FusionInfo* fusionInfo = nullptr;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::UiImage> imgLock;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::UiImage> imgUnlock;
    engine::Ref<engine::GameObject> imgUnlockLock;  // on the buy button while the cash is short
    engine::Ref<engine::Shadow> shadowUnlock;
    engine::Ref<engine::Transform> lockTF;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::UiImage> imgRing;
    const std::string greyColor = "#D1D1D1";
    const std::string greyShadowColor = "#989898";
    const std::string lightColor = "#BB5FFF";
    const std::string lightShadowColor = "#9300FF";
    bool hasSelect = false;
    engine::Ref<engine::Text> txtMax;
    engine::Ref<engine::RectTransform> rect;
    int index;

private:
    void OnUnlockClick();
    void OnSelectClick();
    void OnGoldChange(const Payload& payload);
    void RemoveListeners();

    FusionWindow& window_;
    engine::ButtonConnection unlockListener_;
    engine::ButtonConnection selectListener_;
    Subscriptions subs_;
};

}  // namespace game
