/*
 * Walks a parsed template depth first and gathers the non-empty text values of "sprite", a node's
 * own before those of its children.
 */
#include "engine/ui/TemplateSprites.h"

#include <algorithm>

namespace engine {
namespace {

void Collect(const TemplateNode& node, std::vector<std::string>& names) {
    for (const TemplateComponent& component : node.components) {
        const auto sprite = component.fields.find("sprite");
        if (sprite == component.fields.end() || !sprite->is_string()) continue;
        const std::string& name = sprite->get_ref<const std::string&>();
        // A linear search keeps the order of first appearance: A, B, A gives A, B.
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    for (const TemplateNode& child : node.children) Collect(child, names);
}

}  // namespace

std::vector<std::string> TemplateSprites(const TemplateNode& root) {
    std::vector<std::string> names;
    Collect(root, names);
    return names;
}

}  // namespace engine
