#pragma once
// Deep copies of live objects.
#include "engine/scene/GameObject.h"

namespace engine {

// Copies `original` with its children, transforms, active flags and components under `parent`
// (nullptr: a new root), as the last child. The copy is named original's name + "(Clone)";
// its children keep their names. Components copy themselves through Component::Clone; one
// that cannot is left out with a warning. Once the whole copy exists, every copied component
// gets Awake, then OnEnable where active. A destroyed original gives nullptr and an error.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
