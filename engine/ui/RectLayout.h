#pragma once
// Where a rect transform lands inside its parent's rect. All values are in the parent's local
// canvas units, with the parent's pivot at the origin and y growing up.
#include "engine/ui/Geometry.h"

namespace engine {

// What a rect transform asks for: the anchor box as fractions of the parent's rect, the pivot
// as a fraction of its own rect, the pivot's offset from the anchor point, and how much larger
// than the anchor box it is.
struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
};

struct RectPlacement {
    Vec2 localPosition;  // the pivot, in the parent's local space
    Rect rect;           // the own rect, in own local space (pivot at the origin)
};

// The point anchoredPosition is measured from: the anchor box blended by the pivot.
Vec2 AnchorReference(const Rect& parentRect, const RectSpec& placement);
// The size the placement gives inside a parent rect.
Vec2 ResolvedSize(const Rect& parentRect, const RectSpec& placement);
RectPlacement Place(const Rect& parentRect, const RectSpec& placement);
// The sizeDelta that gives the rect `size` inside the parent (for fitters and layout groups).
Vec2 SizeDeltaFor(const Rect& parentRect, const RectSpec& placement, Vec2 size);

}  // namespace engine
