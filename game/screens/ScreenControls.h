#pragma once
// Control lookups shared by the main screens: a component at a child path below a view's
// root, and a sprite of the "UI" atlas by name.
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {
class UiImage;
}

namespace game {

// The component T on the descendant at `path` ("window/btnUpgrade/txtCost"), or nullptr when
// the child or the component is missing.
template <typename T>
T* FindControl(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* child = path.empty() ? const_cast<engine::GameObject*>(&root) : root.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

// The sprite "Atlas/UI/<name>"; a missing one logs "Sprite is null UI/<name>" and clears the image.
void SetUISprite(engine::UiImage* image, const std::string& name);

// Shows or hides an object only when its own flag differs.
void SetShown(engine::GameObject* object, bool shown);

}  // namespace game
