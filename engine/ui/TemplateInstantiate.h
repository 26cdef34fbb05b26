#pragma once
// Builds live objects from a parsed template.
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/TemplateNode.h"

namespace engine {

// The template's tree under `parent` (nullptr: a new root), as its last child: every object
// gets its name, active flag, rect transform, scale and rotation; then the components are
// made through ComponentRegistry, children before parents (so a component's Awake finds the
// controls below it), each object's in template order. `context` names the template in
// messages (unknown component types are logged and skipped).
GameObject& Instantiate(const TemplateNode& node, GameObject* parent, std::string_view context);

}  // namespace engine
