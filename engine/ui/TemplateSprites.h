#pragma once
// The sprites a template's images name, so that they can be drawn ahead of making it.
#include <string>
#include <vector>

#include "engine/ui/TemplateNode.h"

namespace engine {

// Every "sprite" a component of the node or its children names, once each, in tree order.
std::vector<std::string> TemplateSprites(const TemplateNode& root);

}  // namespace engine
