/*
 * Turns a parsed template into live objects in two passes over the same tree. BuildObjects creates
 * the objects from the top down, then AddComponents walks template and objects side by side and
 * adds the components from the leaves up. The whole tree therefore exists before the first
 * template component is created.
 */
#include "engine/ui/TemplateInstantiate.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

GameObject& BuildObjects(const TemplateNode& node, GameObject* parent) {
    GameObject& object = Scene::CreateGameObject(node.name, parent);
    object.SetActive(node.active);
    object.AddComponent<RectTransform>().SetSpec(node.rect);
    object.transform().SetLocalScale({node.scale.x, node.scale.y, 1.0f});
    object.transform().SetLocalRotationZ(node.rotation);
    for (const TemplateNode& child : node.children) BuildObjects(child, &object);
    return object;
}

void AddComponents(const TemplateNode& node, GameObject& object, const std::string& context) {
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        // Index i finds the matching object because BuildObjects created the children in template
        // order.
        AddComponents(node.children[i], *object.GetChild(static_cast<int>(i)), context);
    }
    for (const TemplateComponent& component : node.components) {
        const std::string where = context + " " + node.name + "/" + component.type;
        ComponentRegistry::Create(component.type, object, FieldReader(component.fields, where),
                                  context);
    }
}

}  // namespace

GameObject& Instantiate(const TemplateNode& node, GameObject* parent, std::string_view context) {
    GameObject& root = BuildObjects(node, parent);
    AddComponents(node, root, std::string(context));
    return root;
}

}  // namespace engine
