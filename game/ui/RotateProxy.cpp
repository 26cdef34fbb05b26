/*
 * Turns its object about z by speed.z times the frame time, so 90 degrees per second adds 1.5
 * degrees in a 1/60 s frame.
 */
#include "game/ui/RotateProxy.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FieldReader.h"

namespace game {

void RotateProxy::Read(RotateProxy& proxy, const engine::FieldReader& fields) {
    fields.Read("speed", proxy.speed);
}

void RotateProxy::Update() {
    engine::Transform& tr = transform();
    tr.SetLocalRotationZ(tr.localRotationZ() + speed.z * engine::Time::deltaTime());
}

}  // namespace game
