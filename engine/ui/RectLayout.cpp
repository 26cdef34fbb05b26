/*
 * Resolves a RectSpec against a parent rect: Place joins the anchor point with the resolved size,
 * and SizeDeltaFor is the inverse of ResolvedSize.
 */
#include "engine/ui/RectLayout.h"

namespace engine {

Vec2 AnchorReference(const Rect& parentRect, const RectSpec& placement) {
    const Vec2 lo = parentRect.min() + parentRect.size() * placement.anchorMin;
    const Vec2 hi = parentRect.min() + parentRect.size() * placement.anchorMax;
    return Lerp(lo, hi, placement.pivot);
}

// Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give 180; equal anchors leave just
// sizeDelta.
Vec2 ResolvedSize(const Rect& parentRect, const RectSpec& placement) {
    return parentRect.size() * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
}

RectPlacement Place(const Rect& parentRect, const RectSpec& placement) {
    const Vec2 size = ResolvedSize(parentRect, placement);
    // Puts the pivot at the origin: size 100 with pivot 0.5 starts at -50.
    const Vec2 origin = size * placement.pivot * -1.0f;
    return {AnchorReference(parentRect, placement) + placement.anchoredPosition,
            {origin.x, origin.y, size.x, size.y}};
}

Vec2 SizeDeltaFor(const Rect& parentRect, const RectSpec& placement, Vec2 size) {
    return size - parentRect.size() * (placement.anchorMax - placement.anchorMin);
}

}  // namespace engine
