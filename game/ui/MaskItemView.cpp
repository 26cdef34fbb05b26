#include "game/ui/MaskItemView.h"

namespace game {

void MaskItemView::SetData(engine::Transform& winTR) {
    if (!ItemGO) return;
    engine::GameObject& window = winTR.gameObject();
    engine::GameObject& mask = *ItemGO;
    mask.SetName("Mask");
    // The layer canvas is the window's parent: the mask joins it there as the window's sibling.
    mask.SetParent(window.parent(), false);
    // Directly behind the window, wherever among the siblings the mask came from.
    const int windowIndex = window.GetSiblingIndex();
    mask.SetSiblingIndex(mask.GetSiblingIndex() < windowIndex ? windowIndex - 1 : windowIndex);
    State = UIMaskState::Use;
    mask.SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    if (ItemGO) ItemGO->SetActive(false);
}

}  // namespace game
