#pragma once
// Spins its object at a steady speed (shine rays, loading wheels).
#include "engine/scene/Component.h"
#include "engine/scene/Vec3.h"

namespace engine {
class FieldReader;
}

namespace game {

class RotateProxy final : public engine::CopyableComponent<RotateProxy> {
public:
    // Degrees per second about each axis; the UI is flat, so only z turns the object.
    engine::Vec3 speed;

    // Template field: "speed" [x, y, z].
    static void Read(RotateProxy& proxy, const engine::FieldReader& fields);

protected:
    void Update() override;
};

}  // namespace game
