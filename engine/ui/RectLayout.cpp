#include "engine/ui/RectLayout.h"

namespace engine {

Vec2 AnchorReference(const Rect& parentRect, const RectSpec& spec) {
    const Vec2 lo = parentRect.min() + parentRect.size() * spec.anchorMin;
    const Vec2 hi = parentRect.min() + parentRect.size() * spec.anchorMax;
    return Lerp(lo, hi, spec.pivot);
}

Vec2 ResolvedSize(const Rect& parentRect, const RectSpec& spec) {
    return parentRect.size() * (spec.anchorMax - spec.anchorMin) + spec.sizeDelta;
}

RectPlacement Place(const Rect& parentRect, const RectSpec& spec) {
    const Vec2 size = ResolvedSize(parentRect, spec);
    const Vec2 origin = size * spec.pivot * -1.0f;
    return {AnchorReference(parentRect, spec) + spec.anchoredPosition,
            {origin.x, origin.y, size.x, size.y}};
}

Vec2 SizeDeltaFor(const Rect& parentRect, const RectSpec& spec, Vec2 size) {
    return size - parentRect.size() * (spec.anchorMax - spec.anchorMin);
}

}  // namespace engine
