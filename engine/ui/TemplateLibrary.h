#pragma once
// Templates as assets: loaded by path below the asset root without extension ("ui/Win_MainWindow",
// "Prefab/coinCount"), parsed once and kept for the process.
#include <memory>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/TemplateNode.h"

namespace engine {

class TemplateLibrary {
public:
    // The parsed template, or nullptr (error logged) when there is no such asset or it is not
    // a JSON object. Absent templates are looked for again on the next call.
    static std::shared_ptr<const TemplateNode> Load(std::string_view path);
    // Load then Instantiate; nullptr when the template is absent.
    static GameObject* Instantiate(std::string_view path, GameObject* parent);
    // Forgets every parsed template (tests, an asset root change).
    static void Clear();
};

}  // namespace engine
