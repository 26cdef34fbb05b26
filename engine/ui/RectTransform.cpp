/*
 * Keeps a rect's spec, its resolved rect and the transform's local position in step. writtenLocal_
 * is the x and y last accounted for; when the transform differs from it, something else moved the
 * object, and AdoptTransformMove folds that move into anchoredPosition. PlaceIn and PlaceAsRoot
 * store the resolved rect, and rect() calls UiLayout::Ensure before handing it out. A new anchored
 * position moves the transform at once, while anchors, pivot and size go through SetAndMark.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiRevision.h"

namespace engine {

void RectTransform::Awake() {
    UiComponent::Awake();
    // Starting from the current position keeps AdoptTransformMove from taking it for a move.
    const Vec3 local = transform().localPosition();
    writtenLocal_ = {local.x, local.y};
}

void RectTransform::AdoptTransformMove() const {
    const Vec3 local = transform().localPosition();
    const Vec2 now{local.x, local.y};
    if (now == writtenLocal_) return;
    // A transform moved from x 10 to 15 raises anchoredPosition.x by 5, so the next placement
    // keeps the move.
    spec_.anchoredPosition = spec_.anchoredPosition + (now - writtenLocal_);
    writtenLocal_ = now;
}

const Rect& RectTransform::rect() const {
    UiLayout::Ensure();
    return rect_;
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptTransformMove();
    return spec_.anchoredPosition;
}

RectSpec RectTransform::placement() const {
    AdoptTransformMove();
    return spec_;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // An outside move has to be taken in first, or delta would be measured from an outdated
    // position.
    AdoptTransformMove();
    const Vec2 delta = value - spec_.anchoredPosition;
    if (delta == Vec2{}) return;
    spec_.anchoredPosition = value;
    // The anchor point has not changed, so the local position shifts by the same delta and needs
    // no parent rect.
    writtenLocal_ = writtenLocal_ + delta;
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({writtenLocal_.x, writtenLocal_.y, local.z});
    if (MoveNeedsLayout()) {
        UiRevision::Bump();
    } else {
        UiRevision::BumpPaint();
    }
}

bool RectTransform::MoveNeedsLayout() const {
    // Rects are kept in their own object's frame, so a move alone changes none, as a tween's
    // does; unless a layout group places this object or a scroll view keeps it in view.
    if (!attached()) return true;
    const GameObject* parent = gameObject().parent();
    // Here just the direct parent counts, while a scroll view counts at any height above.
    if (parent != nullptr && UiParts::Of(*parent).layout != nullptr) return true;
    for (const GameObject* above = parent; above != nullptr; above = above->parent())
        if (UiParts::Of(*above).scroll != nullptr) return true;
    return false;
}

void RectTransform::SetSpec(const RectSpec& placement) {
    SetAnchorMin(placement.anchorMin);
    SetAnchorMax(placement.anchorMax);
    SetPivot(placement.pivot);
    SetSizeDelta(placement.sizeDelta);
    SetAnchoredPosition(placement.anchoredPosition);
}

void RectTransform::SetAnchorMin(Vec2 value) {
    SetAndMark(spec_.anchorMin, value);
}
void RectTransform::SetAnchorMax(Vec2 value) {
    SetAndMark(spec_.anchorMax, value);
}
void RectTransform::SetPivot(Vec2 value) {
    SetAndMark(spec_.pivot, value);
}
void RectTransform::SetSizeDelta(Vec2 value) {
    SetAndMark(spec_.sizeDelta, value);
}

void RectTransform::SetSize(Vec2 size) {
    // Works from the parent rect of the last placement and the current anchors, so set the anchors
    // before the size.
    SetSizeDelta(SizeDeltaFor(parentRect_, spec_, size));
}

bool RectTransform::PlaceIn(const Rect& parent) {
    // Without this, placing from the old spec would overwrite a move made directly on the
    // transform.
    AdoptTransformMove();
    const RectPlacement placed = Place(parent, spec_);
    parentRect_ = parent;
    const bool moved = placed.localPosition != writtenLocal_;
    const bool resized = placed.rect != rect_;
    if (moved) {
        const Vec3 local = transform().localPosition();
        transform().SetLocalPosition({placed.localPosition.x, placed.localPosition.y, local.z});
        writtenLocal_ = placed.localPosition;
    }
    rect_ = placed.rect;
    return moved || resized;
}

bool RectTransform::PlaceAsRoot(Vec2 size, Vec2 position) {
    // Drops earlier anchors, pivot and offset; the default centre pivot matches the rect below,
    // which for 200 by 100 starts at (-100, -50).
    spec_ = RectSpec{};
    spec_.sizeDelta = size;
    const Rect own{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    const bool changed = own != rect_ || position != writtenLocal_;
    rect_ = parentRect_ = own;
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({position.x, position.y, local.z});
    writtenLocal_ = position;
    return changed;
}

}  // namespace engine
