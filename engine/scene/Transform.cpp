/*
 * Converts between an object's local position, Z rotation and scale and their world values.
 * Nothing world-space is stored here: each query climbs the owner's parents, so it costs a step
 * per ancestor, and the setters turn world values into local ones against the current parent.
 * Changes are stamped from the SceneChanges counter.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace engine {

const Lifetime& Transform::lifetime() const {
    return owner_.lifetime();
}
namespace {

Vec3 RotatedZ(Vec3 v, float degrees) {
    // Most of the tree is not rotated; the sum below would only change the sign of a zero.
    if (degrees == 0.0f) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Component-wise a / b, with 0 where b is 0 (a collapsed axis has no inverse).
Vec3 DividedBy(Vec3 a, Vec3 b) {
    auto divide = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

Vec3 Times(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

void Transform::Changed() {
    SceneChanges::TransformChanged();
    changedAt_ = SceneChanges::Transforms();
}

// An ancestor's change moves this object too, so the newest stamp in the chain counts: own 5,
// parent 9 gives 9.
std::uint64_t Transform::ChainChangedAt() const {
    std::uint64_t latest = 0;
    for (const Transform* at = this; at; at = at->parentTransform())
        latest = std::max(latest, at->changedAt_);
    return latest;
}

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

// Scale, then rotate, then move: with scale 2, rotation 90 and position (10, 0), the point (1, 0)
// becomes (2, 0), (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 inParent = RotatedZ(Times(local, localScale_), localRotationZ_) + localPosition_;
    const Transform* parent = parentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, the root's step first. An axis with scale 0 comes back as 0,
// so the original coordinate is lost there.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = parentTransform();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DividedBy(RotatedZ(inParent - localPosition_, -localRotationZ_), localScale_);
}

Vec3 Transform::position() const {
    const Transform* parent = parentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = parentTransform();
    Set(localPosition_, parent ? parent->InverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    const Transform* parent = parentTransform();
    return localRotationZ_ + (parent ? parent->rotationZ() : 0.0f);
}

// Multiplied axis by axis with rotations ignored, so uneven scales under a rotated child are only
// approximated.
Vec3 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    return parent ? Times(parent->lossyScale(), localScale_) : localScale_;
}

// Needs the final parent in place: a world rotation of 90 under a parent at 30 is stored as 60.
// Under a parent scale of 0 the local scale becomes 0.
void Transform::SetWorldPose(const WorldPose& pose) {
    const Transform* parent = parentTransform();
    Set(localRotationZ_, pose.rotationZ - (parent ? parent->rotationZ() : 0.0f));
    Set(localScale_, parent ? DividedBy(pose.scale, parent->lossyScale()) : pose.scale);
    SetPosition(pose.position);
}

void Transform::CopyLocalFrom(const Transform& other) {
    Set(localPosition_, other.localPosition_);
    Set(localScale_, other.localScale_);
    Set(localRotationZ_, other.localRotationZ_);
}

}  // namespace engine
