/*
 * Sets a group's opacity and input switches, each through the inherited setter that marks what the
 * change affects: painting or hits.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/UiRevision.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    SetAndRepaint(alpha_, std::clamp(alpha, 0.0f, 1.0f));
}
void CanvasGroup::SetInteractable(bool interactable) {
    SetAndRepaint(interactable_, interactable);
}
void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    SetAndMarkHits(blocksRaycasts_, blocks);
}

}  // namespace engine
