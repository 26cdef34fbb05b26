/*
 * Turns a node's local rect and a paint into the window box and colour to draw with, and announces
 * changes to a graphic.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/ui/UiRevision.h"

namespace engine {

void Graphic::SetColor(Color color) {
    SetAndRepaint(color_, color);
}
void Graphic::SetRaycastTarget(bool target) {
    SetAndMarkHits(raycastTarget_, target);
}
void Graphic::OnEnable() {
    UiRevision::Bump();
}
void Graphic::OnDisable() {
    UiRevision::Bump();
}

WindowPlacement PlaceInWindow(const UiNode& node, const Rect& local, PointF offset) {
    const PointF pivot = node.ToWindow(node.world.Apply({0.0f, 0.0f}));
    const float sx = node.world.ScaleX();
    const float sy = node.world.ScaleY();
    const PointF at{pivot.x + offset.x, pivot.y + offset.y};
    // Local y grows up but window y grows down, so the top comes from the rect's upper edge: at.y
    // 300, local.y -20, height 40 and scale 2 give 260.
    return {{at.x + local.x * sx, at.y - (local.y + local.height) * sy, local.width * sx,
             local.height * sy},
            at,
            -node.world.RotationDegrees()};
}

Color PaintedColor(Color own, const GraphicPaint& paint, float alpha) {
    Color base = own;
    if (paint.replaceColor) {
        base = *paint.replaceColor;
        // The graphic's own alpha still fades the replacement: 200 under an own alpha of 128
        // becomes 100.
        base.a = static_cast<std::uint8_t>(std::lround(base.a * (own.a / 255.0f)));
    }
    Color c = Modulate(base, paint.tint);
    c.a = static_cast<std::uint8_t>(std::lround(c.a * alpha));
    return c;
}

}  // namespace engine
