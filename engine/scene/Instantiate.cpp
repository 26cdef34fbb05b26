/*
 * Copies an object tree in two phases: the whole copy is built first, then the hooks run over the
 * components gathered on the way. A stack of original and copy pairs drives the build, and each
 * new object joins the live tree before its components are attached. An Awake can therefore reach
 * any part of the copy.
 */
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/TypeName.h"

namespace engine {

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    if (original.IsDestroyed()) {
        Log::Error("SCENE: cannot instantiate " + original.name() + ": it was destroyed");
        return nullptr;
    }
    GameObject& copy = Scene::CreateGameObject(original.name() + "(Clone)", parent);
    std::vector<Component*> copied;  // in tree order, for the hooks
    // Depth first, each object before its children: a stack of (original, copy) pairs.
    std::vector<std::pair<const GameObject*, GameObject*>> pending{{&original, &copy}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        to->activeSelf_ = from->activeSelf_;
        // The flag was written without SetActive, so an active state cached at the old count would
        // otherwise still pass as current.
        SceneChanges::StructureChanged();
        to->transform_.CopyLocalFrom(from->transform_);
        for (const auto& component : from->components_) {
            if (component->IsDestroyed()) continue;
            std::unique_ptr<Component> clone = component->Clone();
            if (!clone) {
                const Component& uncopied = *component;
                Log::Warning("SCENE: " + TypeNameOf(typeid(uncopied)) + " on " + from->name() +
                             " cannot be copied; the copy goes without it");
                continue;
            }
            copied.push_back(clone.get());
            to->Attach(std::move(clone));
        }
        const std::size_t firstChild = pending.size();
        for (const auto& child : from->children_) {
            pending.emplace_back(child.get(), &Scene::CreateGameObject(child->name(), to));
        }
        // The stack pops from the back: children A, B, C become C, B, A, so A's subtree is copied
        // before B.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
    }
    // An Awake may destroy a later component; freeing waits for Scene::EndFrame, so these pointers
    // still hold.
    for (Component* component : copied) {
        if (!component->IsDestroyed()) component->Awake();
    }
    for (Component* component : copied) component->SyncEnabledHooks();
    return &copy;
}

}  // namespace engine
