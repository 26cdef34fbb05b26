#include "engine/scene/SceneUpdater.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameDemand.h"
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

struct Collected {
    std::vector<Component*> components;
    // Those that may have an Update or LateUpdate: a started component whose default hook
    // ran has none.
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;
    std::uint64_t at = 0;        // the structure they were collected at
    std::uint64_t gathered = 0;  // and the gathering count

    // Collect put only active and enabled components in the list: while nothing changed the
    // tree since, they still are, and walking up their parents again is not needed. After
    // deactivations alone the list still holds every active one, and some more.
    bool StillActive(const Component& component) const {
        return at == SceneChanges::Structure() || component.isActiveAndEnabled();
    }
};

// The enabled components of the active objects in tree order, collected again only after
// the scene changed. Shared: a pass keeps the list it began with even if a hook changes the
// scene meanwhile.
std::shared_ptr<const Collected> ActiveComponents() {
    static std::shared_ptr<const Collected> kept;
    if (!kept || kept->gathered != SceneChanges::Gathering()) {
        auto collected = std::make_shared<Collected>();
        collected->components.reserve(kept ? kept->components.size() : 0);
        for (const auto& root : Scene::roots()) Collect(*root, collected->components);
        for (Component* component : collected->components) {
            if (SceneUpdater::MayUpdate(*component)) collected->updates.push_back(component);
            if (SceneUpdater::MayLateUpdate(*component))
                collected->lateUpdates.push_back(component);
        }
        collected->at = SceneChanges::Structure();
        collected->gathered = SceneChanges::Gathering();
        kept = std::move(collected);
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

bool SceneUpdater::MayUpdate(const Component& component) {
    return !component.started_ || !component.noUpdate_;
}

bool SceneUpdater::MayLateUpdate(const Component& component) {
    return !component.started_ || !component.noLateUpdate_;
}

void SceneUpdater::Update() {
    const auto active = ActiveComponents();
    for (Component* component : active->updates) {
        if (!MayUpdate(*component)) continue;
        if (!active->StillActive(*component)) continue;
        if (!component->started_) {
            component->started_ = true;
            Guarded(*component, "Start", [component] { component->Start(); });
            if (!component->isActiveAndEnabled()) continue;
        }
        Guarded(*component, "Update", [component] { component->Update(); });
        if (!component->noUpdate_ && !component->SaysWhenDue()) FrameDemand::EveryFrame();
    }
}

void SceneUpdater::LateUpdate() {
    const auto active = ActiveComponents();
    for (Component* component : active->lateUpdates) {
        if (!component->started_ || !MayLateUpdate(*component)) continue;
        if (!active->StillActive(*component)) continue;
        Guarded(*component, "LateUpdate", [component] { component->LateUpdate(); });
        if (!component->noLateUpdate_ && !component->SaysWhenDue()) FrameDemand::EveryFrame();
    }
}

void SceneUpdater::ApplicationFocus(bool hasFocus) {
    const auto active = ActiveComponents();
    for (Component* component : active->components) {
        if (!active->StillActive(*component)) continue;
        Guarded(*component, "OnApplicationFocus",
                [component, hasFocus] { component->OnApplicationFocus(hasFocus); });
    }
}

void SceneUpdater::ApplicationQuit() {
    const auto active = ActiveComponents();
    for (Component* component : active->components) {
        if (!active->StillActive(*component)) continue;
        Guarded(*component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    }
}

}  // namespace engine
