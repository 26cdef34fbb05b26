#pragma once
// The rectangle of a UI object inside its parent's: anchors, pivot, anchored position and size
// delta (see RectLayout.h). Position, scale and rotation live in the object's Transform; the
// layout pass writes the pivot's place into its local position, and a move made through the
// Transform (a tween, a world-position set) is read back as a change of anchored position.
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class RectTransform final : public CopyableComponent<RectTransform, UiComponent> {
public:
    Vec2 anchorMin() const { return spec_.anchorMin; }
    Vec2 anchorMax() const { return spec_.anchorMax; }
    Vec2 pivot() const { return spec_.pivot; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return spec_.sizeDelta; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    // Resizes along one axis keeping the anchors (sizeDelta for the parent's current rect).
    void SetSize(Vec2 size);
    RectSpec placement() const;
    void SetSpec(const RectSpec& placement);

    // The own rectangle in local units with the pivot at the origin, laid out first when
    // anything changed since the last layout pass.
    const Rect& rect() const;
    // The same as of the last layout pass, without running one (the layout pass itself).
    const Rect& laidOutRect() const { return rect_; }

    // The rectangle of the parent it was last placed in (its whole canvas for a root canvas).
    const Rect& parentRect() const { return parentRect_; }

    // Layout pass only: place inside `parent`, writing the Transform's local position; true
    // when the place or size changed.
    bool PlaceIn(const Rect& parent);
    // Layout pass, for a root canvas: a centred rect of `size` with its pivot at `position`.
    bool PlaceAsRoot(Vec2 size, Vec2 position);

protected:
    void Awake() override;

private:
    // Folds a move made through the Transform since the last write into the anchored position.
    void AdoptTransformMove() const;
    bool MoveNeedsLayout() const;

    mutable RectSpec spec_;
    mutable Vec2 writtenLocal_;  // the local position this component last wrote
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Rect parentRect_;
};

}  // namespace engine
