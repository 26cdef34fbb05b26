#pragma once
// A 2-D affine map (rotation, scale, translation), for walking the UI tree without asking
// every transform for its whole parent chain.
#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"
#include "engine/ui/Geometry.h"

namespace engine {

struct Affine2D {
    // x' = a x + c y + tx, y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The local position, z rotation and scale of a transform, as a map into its parent.
    static Affine2D FromLocal(const Transform& t) {
        const float radians = t.localRotationZ() * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        const Vec3 s = t.localScale();
        const Vec3 p = t.localPosition();
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b,          m.b * n.a + m.d * n.b,
                m.a * n.c + m.c * n.d,          m.b * n.c + m.d * n.d,
                m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }

    // The point mapped back; false when the map collapses an axis.
    bool Invert(Vec2 p, Vec2& out) const {
        const float det = a * d - b * c;
        if (det == 0.0f) return false;
        const float x = p.x - tx, y = p.y - ty;
        out = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }

    float ScaleX() const { return std::hypot(a, b); }
    float ScaleY() const { return std::hypot(c, d); }
    // Counter-clockwise degrees of the x axis.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
};

}  // namespace engine
