#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<std::unique_ptr<GameObject>> roots;
    // Destroyed this frame, out of the tree, freed by EndFrame.
    std::vector<std::unique_ptr<GameObject>> objectsToFree;
    std::vector<Component*> componentsToRemove;
};

// Never destroyed: objects still loaded at exit are not torn down after what they point at.
SceneState& State() {
    static SceneState* state = new SceneState();
    return *state;
}

// OnDestroy hooks may destroy more; rounds beyond this wait for the next frame, so a hook that
// keeps destroying cannot hang a frame.
constexpr int kMaxDestroyRounds = 16;

}  // namespace

std::vector<std::unique_ptr<GameObject>>& Scene::RootList() {
    return State().roots;
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& created = *object;
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        RootList().push_back(std::move(object));
        SceneChanges::StructureChanged();
    }
    return created;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Children are flagged with it; they stay its children and are freed with it.
    std::vector<GameObject*> pending{object};
    while (!pending.empty()) {
        GameObject* current = pending.back();
        pending.pop_back();
        current->lifetime_.End();
        for (const auto& component : current->components_) {
            if (!component->IsDestroyed()) component->MarkDestroyed();
        }
        for (const auto& child : current->children_) pending.push_back(child.get());
    }
    std::unique_ptr<GameObject> detached = object->Detach();
    detached->detached_ = true;
    QueueFree(std::move(detached));
}

void Scene::QueueFree(std::unique_ptr<GameObject> object) {
    State().objectsToFree.push_back(std::move(object));
}

void Scene::QueueRemove(Component& component) {
    State().componentsToRemove.push_back(&component);
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->keptAcrossLoads_ = true;
}

void Scene::LoadScene() {
    std::vector<GameObject*> doomed;
    for (const auto& root : RootList()) {
        if (!root->keptAcrossLoads_) doomed.push_back(root.get());
    }
    for (GameObject* root : doomed) Destroy(root);
}

void Scene::DeliverDestroyHooks(Component& component) {
    if (component.destroyHookDelivered_) return;
    component.destroyHookDelivered_ = true;
    component.SyncEnabledHooks();  // OnDisable, when it was enabled
    component.OnDestroy();
}

void Scene::DeliverDestroyHooks(GameObject& object) {
    // Indices, not iterators: hooks may add components or children to a dying object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!component.IsDestroyed()) component.MarkDestroyed();
        DeliverDestroyHooks(component);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        child.lifetime_.End();
        DeliverDestroyHooks(child);
    }
}

void Scene::EndFrame() {
    SceneState& state = State();
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (state.objectsToFree.empty() && state.componentsToRemove.empty()) return;
        std::vector<std::unique_ptr<GameObject>> objects = std::move(state.objectsToFree);
        std::vector<Component*> components = std::move(state.componentsToRemove);
        state.objectsToFree.clear();
        state.componentsToRemove.clear();

        for (const auto& object : objects) DeliverDestroyHooks(*object);
        for (Component* component : components) DeliverDestroyHooks(*component);
        // Removed components go first: their objects may be among those freed below.
        for (Component* component : components) {
            auto& owned = component->gameObject_->components_;
            component->gameObject_->cache_.reset();
            std::erase_if(owned, [component](const auto& c) { return c.get() == component; });
            SceneChanges::StructureChanged();
        }
        objects.clear();
    }
    Log::Warning(
        "SCENE: OnDestroy hooks keep destroying objects; the rest waits for the next frame");
}

void Scene::ResetForTests() {
    SceneState& state = State();
    for (int round = 0; round < kMaxDestroyRounds && !state.roots.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (const auto& root : state.roots) roots.push_back(root.get());
        for (GameObject* root : roots) Destroy(root);
        EndFrame();
    }
    EndFrame();
}

}  // namespace engine
