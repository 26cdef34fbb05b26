/*
 * Holds one picked animal for the merge window. SetIcon fills the slot, and a click empties it
 * through Reset and then has the window check the fusion again. hasIcon, fusionPanel and animalID
 * change together, and FreshRing reads hasIcon, so it runs after that flag is set.
 */
#include "game/screens/SelectPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/economy/FusionInfo.h"
#include "game/screens/FusionPanel.h"
#include "game/screens/FusionWindow.h"
#include "game/ui/Util.h"

namespace game {

SelectPanel::SelectPanel(engine::GameObject& slot, FusionWindow& window)
    : go(&slot),
      Trans(&slot.transform()),
      btnSelect(slot.GetComponent<engine::Button>()),
      imgIcon(Util::GetChildControl<engine::UiImage>(slot, "icon")),
      imgRing(Util::GetChildControl<engine::UiImage>(slot, "Ring")),
      window_(window) {}

void SelectPanel::OnOpen() {
    ShowIcon(false);
    if (btnSelect) {
        btnSelect->SetInteractable(false);
        listener_ = btnSelect->AddListener([this] { OnSelectClick(); });
    }
    FreshRing();
}

// Only forgets the panel; unlike Reset, it calls neither the panel nor the window.
void SelectPanel::OnClose() {
    listener_.Disconnect();
    hasIcon = false;
    fusionPanel = nullptr;
    animalID = 0;
    FreshRing();
}

void SelectPanel::SetIcon(FusionPanel* item) {
    // A different panel is about to take the slot, so the old one is told while the pointer to it
    // is still at hand. Setting the same panel again skips this.
    if (fusionPanel && fusionPanel != item) fusionPanel->FreshSelect();
    fusionPanel = item;
    animalID = item && item->fusionInfo ? item->fusionInfo->refAnimal.AnimalID : 0;
    Util::SetSprite(imgIcon, "animal/animal" + std::to_string(animalID), "UI", false);
    ShowIcon(true);
    if (btnSelect) btnSelect->SetInteractable(true);
    hasIcon = true;
    FreshRing();
}

void SelectPanel::Reset() {
    ShowIcon(false);
    if (btnSelect) btnSelect->SetInteractable(false);
    // Cleared before the window and the panel refresh, so FusionCheck already answers false for
    // this panel when they run.
    hasIcon = false;
    window_.FreshIcon();
    if (fusionPanel) fusionPanel->FreshSelect();
    fusionPanel = nullptr;
    animalID = 0;
    FreshRing();
}

void SelectPanel::OnSelectClick() {
    Reset();
    window_.FusionCheck(nullptr);
}

void SelectPanel::FreshRing() {
    Util::SetSprite(imgRing, hasIcon ? "Ring 1" : "Ring 2", "UI", false);
}

void SelectPanel::ShowIcon(bool shown) {
    if (imgIcon) Util::SetExpandActive(&imgIcon->gameObject(), shown);
}

}  // namespace game
