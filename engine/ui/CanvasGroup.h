#pragma once
// Group opacity and input switches for an object and everything below it. Alphas multiply
// down the tree; a group that does not block raycasts lets the pointer through to what lies
// behind; a group that is not interactable keeps the controls below from reacting (they still
// block the pointer).
#include "engine/ui/UiComponent.h"

namespace engine {

class CanvasGroup final : public CopyableComponent<CanvasGroup, UiComponent> {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
