#pragma once
// One visited UI object with everything inherited from above it: where it is in window pixels,
// its group opacity and input switches, and the clip rectangle of the scroll views around it.
#include <optional>

#include "engine/render/Geometry.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class GameObject;
class RectTransform;
struct UiParts;

struct UiNode {
    GameObject* object = nullptr;
    const UiParts* parts = nullptr;       // its UI components
    const RectTransform* rect = nullptr;  // null for an object without a rect
    Affine2D world;                       // local units to world (window pixels, y up)
    float alpha = 1.0f;                   // product of the groups above and on it
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<RectF> clip;  // window pixels (y down)
    float canvasScale = 1.0f;   // window pixels per unit of its root canvas
    float windowHeight = 0.0f;

    // A world point in window pixels (y down).
    PointF ToWindow(Vec2 point) const { return {point.x, windowHeight - point.y}; }
    // A window point in this object's local units; false when the object is collapsed.
    bool ToLocal(PointF window, Vec2& local) const {
        return world.Invert({window.x, windowHeight - window.y}, local);
    }
};

}  // namespace engine
