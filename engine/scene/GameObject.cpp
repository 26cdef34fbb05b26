/*
 * Holds the object tree: an object owns its components and children, and objects without a parent
 * sit in the scene's root list. SetParent moves the owning pointer from one list to another
 * through Detach and AdoptChild. Changes of shape or activity are reported to SceneChanges, whose
 * structure number dates the cached active state. After SetActive or SetParent, SyncHooksInSubtree
 * lets the components below catch up with their enable and disable hooks.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    lifetime_.End();
    // Each entry leaves the list before it is freed, so a destructor never meets a half-freed
    // sibling through components().
    while (!components_.empty()) {
        std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
    while (!children_.empty()) {
        std::unique_ptr<GameObject> last = std::move(children_.back());
        children_.pop_back();
    }
}

bool GameObject::activeInHierarchy() const {
    // Kept until anything in the tree changes: components ask it many times a frame.
    const std::uint64_t now = SceneChanges::Structure();
    // An equal stamp means the cached answer still holds. Otherwise the parents are asked upwards
    // until one is inactive or still has a current answer, and those asked refresh their own
    // caches on the way.
    if (activeCheckedAt_ != now) {
        activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
        activeCheckedAt_ = now;
    }
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (active) {
        SceneChanges::StructureChanged();
    } else {
        SceneChanges::SomethingDeactivated();
    }
    SyncHooksInSubtree();
}

// An object's own components come before its children. The component count is read again on each
// pass, so components added by a hook are visited too.
void GameObject::SyncHooksInSubtree() {
    // Hooks may add components or change the tree; indices and a snapshot keep this safe.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SyncEnabledHooks();
    std::vector<GameObject*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.push_back(child.get());
    // The conditions are tested at each child's turn, since an earlier hook may have moved,
    // detached or deactivated it.
    for (GameObject* child : snapshot) {
        // An inactive child's subtree is inactive before and after.
        if (child->parent_ == this && !child->detached_ && child->activeSelf_) {
            child->SyncHooksInSubtree();
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwningList() const {
    return parent_ ? parent_->children_ : Scene::RootList();
}

// Takes this object out of its owner's list and hands the ownership to the caller. The object must
// be in that list, and parent_ must still name the old owner, because OwningList chooses the list
// by it. parent_ is left as it was for the caller to set.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = OwningList();
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    SceneChanges::StructureChanged();
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    SceneChanges::StructureChanged();
}

bool GameObject::IsInSubtreeOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (detached_) {
        Log::Warning("SCENE: " + name_ + " was destroyed; SetParent ignored");
        return;
    }
    if (parent == parent_) return;
    // The walk goes up from the new parent: with A above B, A.SetParent(B) visits B, then A, and
    // is refused. Making an object its own parent is refused at the first step.
    if (parent && parent->IsInSubtreeOf(*this)) {
        Log::Error("SCENE: " + name_ + " cannot become a child of " + parent->name_ +
                   ", which is itself or below it");
        return;
    }
    if (parent && parent->IsDestroyed()) {
        Log::Error("SCENE: " + name_ + " cannot become a child of the destroyed " + parent->name_);
        return;
    }
    // Must be read before Detach and adoption, while the old parent chain is still in place.
    const Transform::WorldPose pose = transform_.worldPose();
    std::unique_ptr<GameObject> self = Detach();
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        parent_ = nullptr;
        Scene::RootList().push_back(std::move(self));
        SceneChanges::StructureChanged();
    }
    if (worldPositionStays) transform_.SetWorldPose(pose);
    transform_.Moved();  // a new parent chain moves the object and all below it
    // Comes last so that hooks run with the new parent and pose already set.
    SyncHooksInSubtree();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("SCENE: " + name_ + " has no child " + std::to_string(index) + " (it has " +
                   std::to_string(childCount()) + ")");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    if (detached_) return -1;
    const auto& siblings = OwningList();
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (detached_) return;
    auto& siblings = OwningList();
    const int from = GetSiblingIndex();
    // The object itself is in the list, so the upper bound is at least 0. Among four siblings -5
    // becomes 0 and 9 becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto at = [&](int i) { return siblings.begin() + i; };
    // Rotating shifts the siblings in between by one place and keeps their order: in A B C D,
    // moving 0 to 2 gives B C A D, and moving 2 to 0 gives C A B D.
    if (from < to) std::rotate(at(from), at(from + 1), at(to + 1));
    if (from > to) std::rotate(at(to), at(from), at(from + 1));
    if (from != to) SceneChanges::StructureChanged();
}

void GameObject::SetAsLastSibling() {
    if (detached_) return;
    SetSiblingIndex(static_cast<int>(OwningList().size()) - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (current) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child with the name is followed, without going back to a later namesake: for
        // "a/b" with two children named a, a b below the second is not found.
        for (const auto& child : current->children_) {
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        }
        if (slash == std::string_view::npos) return const_cast<GameObject*>(next);
        path.remove_prefix(slash + 1);
        current = next;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    cache_.reset();
    SceneChanges::StructureChanged();
}

// Awake runs even on an inactive object. It comes before the sync, so a component that disables
// itself in Awake gets no OnEnable here.
void GameObject::WakeUp(Component& component) {
    component.Awake();
    component.SyncEnabledHooks();
}

void GameObject::RemoveComponent(Component& component) {
    if (component.gameObject_ != this) {
        Log::Error("SCENE: RemoveComponent on " + name_ + " with a component of another object");
        return;
    }
    if (component.IsDestroyed()) return;
    component.MarkDestroyed();
    // The component is still in components_ at this point, only marked. The IsDestroyed test above
    // keeps a second call from queueing it again.
    Scene::QueueRemove(component);
}

}  // namespace engine
