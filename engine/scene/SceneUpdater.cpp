#include "engine/scene/SceneUpdater.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneChanges.h"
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

// The enabled components of the active objects in tree order, collected again only after
// the scene changed. Shared: a pass keeps the list it began with even if a hook changes the
// scene meanwhile.
std::shared_ptr<const std::vector<Component*>> ActiveComponents() {
    static std::shared_ptr<const std::vector<Component*>> kept;
    static std::uint64_t keptAt = 0;
    if (!kept || keptAt != SceneChanges::Structure()) {
        auto components = std::make_shared<std::vector<Component*>>();
        components->reserve(kept ? kept->size() : 0);
        for (const auto& root : Scene::roots()) Collect(*root, *components);
        kept = std::move(components);
        keptAt = SceneChanges::Structure();
    }
    return kept;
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
    const auto components = ActiveComponents();
    for (Component* component : *components) {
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
    const auto components = ActiveComponents();
    for (Component* component : *components) {
        if (!component->started_ || !component->isActiveAndEnabled()) continue;
        Guarded(*component, "LateUpdate", [component] { component->LateUpdate(); });
    }
}

void SceneUpdater::ApplicationFocus(bool hasFocus) {
    const auto components = ActiveComponents();
    for (Component* component : *components) {
        if (!component->isActiveAndEnabled()) continue;
        Guarded(*component, "OnApplicationFocus",
                [component, hasFocus] { component->OnApplicationFocus(hasFocus); });
    }
}

void SceneUpdater::ApplicationQuit() {
    const auto components = ActiveComponents();
    for (Component* component : *components) {
        if (!component->isActiveAndEnabled()) continue;
        Guarded(*component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    }
}

}  // namespace engine
