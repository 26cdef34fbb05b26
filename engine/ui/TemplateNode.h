#pragma once
// A parsed template: a tree of object descriptions with every `include` already expanded.
// The JSON format is described in assets/ui/README.md.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/RectLayout.h"

namespace engine {

struct TemplateComponent {
    std::string type;
    nlohmann::json fields;  // the component's object without "type"
};

struct TemplateNode {
    std::string name;
    bool active = true;
    RectSpec rect;
    Vec2 scale{1.0f, 1.0f};  // z stays 1: the UI is flat
    float rotation = 0.0f;   // degrees, counter-clockwise
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

}  // namespace engine
