/*
 * Builds tweens for a transform's scale, position, path and rotation. Each function wraps a getter
 * and a setter in a track and hands it to StartOn, which starts it on the main TweenManager and
 * ties it to the object. The end value is fixed at the call, while the track reads the start
 * through its getter.
 */
#include "engine/anim/TransformTweens.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/anim/PathTrack.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The track's functions hold a bare reference to the transform, so the watch on the object's
// lifetime is what lets the tween know that the object is gone. A new tween here should start
// through this function.
Tween StartOn(Transform& transform, std::unique_ptr<TweenTrack> track, float duration) {
    return TweenManager::Main()
        .Start(std::move(track), duration)
        .SetTarget(&transform, transform.gameObject().lifetime().Watch());
}

// Getter and setter must be made for the same space, or a start read in world coordinates would be
// written back as a local one.
std::function<Vec3()> PositionGetter(Transform& transform, Space space) {
    if (space == Space::World) return [&transform] { return transform.position(); };
    return [&transform] { return transform.localPosition(); };
}

std::function<void(Vec3)> PositionSetter(Transform& transform, Space space) {
    if (space == Space::World) return [&transform](Vec3 p) { transform.SetPosition(p); };
    return [&transform](Vec3 p) { transform.SetLocalPosition(p); };
}

}  // namespace

Tween TweenScale(Transform& transform, Vec3 to, float duration) {
    auto track = std::make_unique<ValueTrack<Vec3>>(
        [&transform] { return transform.localScale(); },
        [&transform](Vec3 s) { transform.SetLocalScale(s); }, to);
    return StartOn(transform, std::move(track), duration);
}

Tween TweenMove(Transform& transform, Vec3 to, float duration, Space space) {
    auto track = std::make_unique<ValueTrack<Vec3>>(PositionGetter(transform, space),
                                                    PositionSetter(transform, space), to);
    return StartOn(transform, std::move(track), duration);
}

Tween TweenPath(Transform& transform, std::vector<Vec3> points, float duration, Space space) {
    auto track = std::make_unique<PathTrack>(PositionGetter(transform, space),
                                             PositionSetter(transform, space), std::move(points));
    return StartOn(transform, std::move(track), duration);
}

// The end is Relative, so `degrees` is a turn added to the starting angle and not an angle to
// reach.
Tween TweenRotateBy(Transform& transform, float degrees, float duration) {
    auto track = std::make_unique<ValueTrack<float>>(
        [&transform] { return transform.localRotationZ(); },
        [&transform](float z) { transform.SetLocalRotationZ(z); }, degrees, TweenEnd::Relative);
    return StartOn(transform, std::move(track), duration);
}

}  // namespace engine
