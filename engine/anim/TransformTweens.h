#pragma once
// Tweens of a transform, started on TweenManager::Main() and tied to the transform: its
// object's destruction ends them silently, and TweenManager::Main().Kill(&transform) stops them.
//
//   engine::TweenScale(window.transform(), {1, 1, 1},
//   0.3f).SetUpdate(engine::TweenClock::Unscaled); engine::TweenRotateBy(wheel.transform(),
//   -(target - current) - 1080.0f, 3.0f);
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Vec3.h"

namespace engine {

class Transform;

// Which position a move animates: the local one (relative to the parent) or the world one.
enum class Space { Local, World };

Tween TweenScale(Transform& transform, Vec3 to, float duration);
Tween TweenMove(Transform& transform, Vec3 to, float duration, Space space = Space::Local);
// Through the points in order, from the position it has when the tween begins (PathTrack).
Tween TweenPath(Transform& transform, std::vector<Vec3> points, float duration,
                Space space = Space::Local);
// Adds `degrees` (counter-clockwise) to the local z rotation; several turns are kept whole.
Tween TweenRotateBy(Transform& transform, float degrees, float duration);

}  // namespace engine
