#pragma once
// Where an object sits: position, scale and z rotation relative to its parent, and the same
// in world space through the parent chain. Every GameObject has exactly one.
#include <cstdint>

#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Vec3.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // A transform lives and dies with its object; references watch this.
    const Lifetime& lifetime() const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { Set(localPosition_, position); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { Set(localScale_, scale); }
    // Degrees, counter-clockwise about z.
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { Set(localRotationZ_, degrees); }

    // World space.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;
    // Scales multiplied up the chain (exact while rotations are multiples of 90 degrees).
    Vec3 lossyScale() const;

    // A point in this object's space to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Copies the local values of another transform (instantiation).
    void CopyLocalFrom(const Transform& other);

    // World position, rotation and scale together, to keep them across a change of parent.
    struct WorldPose {
        Vec3 position;
        float rotationZ;
        Vec3 scale;
    };
    WorldPose worldPose() const { return {position(), rotationZ(), lossyScale()}; }
    void SetWorldPose(const WorldPose& pose);

    // The latest change of this transform or of any above it, on the scene's transform count:
    // while it stays, so does the world position of every point in this object's space.
    std::uint64_t ChainChangedAt() const;
    // The latest change of this transform's own values, on the same count.
    std::uint64_t ChangedAt() const { return changedAt_; }
    // A change of parent moves the object as a change of its values would.
    void Moved() { Changed(); }

private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed();
    const Transform* parentTransform() const;

    GameObject& owner_;
    Vec3 localPosition_;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    float localRotationZ_ = 0.0f;
    std::uint64_t changedAt_ = 0;
};

}  // namespace engine
