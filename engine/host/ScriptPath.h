#pragma once
// Paths of scene objects in scripts: "Root/child/grandchild", the first step naming a scene
// root, the others direct children. A step "name#N" is the N-th of the children (or roots) of
// that name, counted from 1, for the copies a template makes under one name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class GameObject;

struct PathStep {
    std::string_view name;
    int index = 1;  // among the siblings of that name
};

// The steps of a path; a failure saying why when a step is empty or its "#N" is not a whole
// number from 1.
Result<std::vector<PathStep>> ParseObjectPath(std::string_view path);

// The object at the path, shown or not; nullptr when a step is missing or the path is bad.
GameObject* FindObjectByPath(std::string_view path);

// A path that finds the object again: "#N" on the steps whose name a sibling shares.
std::string ObjectPathOf(const GameObject& object);

}  // namespace engine
