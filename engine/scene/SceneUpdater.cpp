#include "engine/scene/SceneUpdater.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

namespace engine {
namespace {

// Every ancestor of a visited object is active, so a component's own flags decide.
void Collect(const GameObject& object, std::vector<Component*>& out) {
    if (!object.activeSelf()) return;
    for (const auto& component : object.components()) {
        if (component->enabled() && !component->IsDestroyed()) out.push_back(component.get());
    }
    for (const auto& child : object.children()) Collect(*child, out);
}

std::vector<Component*> ActiveComponents() {
    std::vector<Component*> components;
    for (const auto& root : Scene::roots()) Collect(*root, components);
    return components;
}

// An exception escaping one component's hook is logged and the pass goes on with the next.
template <typename Hook>
void Guarded(Component& component, const char* hookName, Hook hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Error(std::string("SCENE: ") + TypeNameOf(typeid(component)) + "." + hookName +
                   " on " + component.gameObject().name() + " threw: " + error.what());
    }
}

}  // namespace

void SceneUpdater::Update() {
    for (Component* component : ActiveComponents()) {
        if (!component->isActiveAndEnabled()) continue;
        if (!component->started_) {
            component->started_ = true;
            Guarded(*component, "Start", [component] { component->Start(); });
            if (!component->isActiveAndEnabled()) continue;
        }
        Guarded(*component, "Update", [component] { component->Update(); });
    }
}

void SceneUpdater::LateUpdate() {
    for (Component* component : ActiveComponents()) {
        if (!component->started_ || !component->isActiveAndEnabled()) continue;
        Guarded(*component, "LateUpdate", [component] { component->LateUpdate(); });
    }
}

void SceneUpdater::ApplicationFocus(bool hasFocus) {
    for (Component* component : ActiveComponents()) {
        if (!component->isActiveAndEnabled()) continue;
        Guarded(*component, "OnApplicationFocus",
                [component, hasFocus] { component->OnApplicationFocus(hasFocus); });
    }
}

void SceneUpdater::ApplicationQuit() {
    for (Component* component : ActiveComponents()) {
        if (!component->isActiveAndEnabled()) continue;
        Guarded(*component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    }
}

}  // namespace engine
