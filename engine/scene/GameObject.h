#pragma once
// A named node of the scene tree: an active flag, a transform, ordered children and owned
// components. Made by Scene::CreateGameObject or Instantiate; freed by Scene::Destroy.
//
// Who dies when: an owner dies before what it owns. Freeing an object frees its components
// first, the last added first, then its children (the last first), each the same way. So a
// component may still reach its own object's children and earlier siblings in its destructor,
// but never its parent's components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace engine {

// What a higher layer works out from an object's components and keeps on the object (the UI's
// parts); dropped whenever a component is added, destroyed or freed.
class ObjectCache {
public:
    virtual ~ObjectCache() = default;
};

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Delivers OnEnable / OnDisable to the components whose state changes, parents first.
    void SetActive(bool active);

    // Destroyed objects are taken out of the tree at once and freed at the end of the frame.
    bool IsDestroyed() const { return !lifetime_.IsAlive(); }
    const Lifetime& lifetime() const { return lifetime_; }

    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root), as its last child. With
    // worldPositionStays the world position, rotation and scale are kept, otherwise the local
    // ones. A parent inside this object's own subtree is refused with an error.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr (and an error) when out of range.
    GameObject* GetChild(int index) const;
    // Position among its siblings (the roots, for a root); -1 once destroyed.
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by slash-separated names, each step among direct children, first match:
    // Find("window/btnUpgrade/txtCost"). nullptr when any step is missing.
    GameObject* Find(std::string_view path) const;

    // Adds a component built from the arguments; its Awake runs now, then OnEnable if the
    // object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        WakeUp(added);
        return added;
    }

    // The first live component that is a T (derived types included), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->IsDestroyed()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (component->IsDestroyed()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }

    // This object first, then its descendants depth first. Inactive objects (this one
    // included) are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    // Deferred like Scene::Destroy: flagged now, OnDisable / OnDestroy and freeing at the end
    // of the frame.
    void RemoveComponent(Component& component);

    // Every component, destroyed ones included until they are freed (scene internals).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // The cache kept on the object, or null; a new one replaces it.
    ObjectCache* cache() const { return cache_.get(); }
    void SetCache(std::unique_ptr<ObjectCache> cache) const { cache_ = std::move(cache); }

private:
    friend class Scene;
    friend class SceneUpdater;
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);

    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void WakeUp(Component& component);
    // The list that owns this object: the parent's children or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>& OwningList() const;
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child);
    void SyncHooksInSubtree();
    bool IsInSubtreeOf(const GameObject& ancestor) const;

    std::string name_;
    Transform transform_{*this};
    Lifetime lifetime_;
    bool activeSelf_ = true;
    bool detached_ = false;  // destroyed and out of the tree, waiting to be freed
    bool keptAcrossLoads_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::unique_ptr<ObjectCache> cache_;
    mutable std::uint64_t activeCheckedAt_ = 0;  // SceneChanges::Structure() when computed
    mutable bool activeInHierarchy_ = false;
};

}  // namespace engine
