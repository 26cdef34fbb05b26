#pragma once
// One selection slot of the merge window: shows the picked animal; clicking a filled slot
// empties it.
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Button;
class GameObject;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class FusionPanel;
class FusionWindow;

class SelectPanel {
public:
    SelectPanel(engine::GameObject& slot, FusionWindow& window);
    SelectPanel(const SelectPanel&) = delete;
    SelectPanel& operator=(const SelectPanel&) = delete;

    // Empty, its button off and listening.
    void OnOpen();
    // Stops listening and forgets the panel.
    void OnClose();
    // Takes the panel's animal; a panel it held before is un-picked.
    void SetIcon(FusionPanel* item);
    // Empties the slot and un-picks its panel.
    void Reset();
    // True when `item` fills this slot.
    bool FusionCheck(const FusionPanel* item) const {
        return item && hasIcon && fusionPanel == item;
    }

    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::Transform> Trans;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::UiImage> imgRing;
    bool hasIcon = false;
    FusionPanel* fusionPanel = nullptr;
    int animalID = 0;

private:
    void OnSelectClick();
    // "Ring 1" when filled, "Ring 2" when empty.
    void FreshRing();
    void ShowIcon(bool shown);

    FusionWindow& window_;
    engine::ButtonConnection listener_;
};

}  // namespace game
