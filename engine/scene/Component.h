#pragma once
// Behaviour attached to a GameObject. The scene calls the hooks:
//   Awake        once, when the component is added (or its object instantiated), active or not
//   OnEnable     whenever it becomes enabled with its object active in the hierarchy
//   OnDisable    whenever that ends, also just before OnDestroy
//   Start        once, before its first Update
//   Update, LateUpdate   every frame while enabled and active
//   OnDestroy    once, at the end of the frame it was destroyed in
//   OnApplicationFocus, OnApplicationQuit   while enabled and active
// An active component with an Update or LateUpdate keeps the windowed loop at its frame rate,
// unless SaysWhenDue() and its Update tells FrameDemand when it next has work.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/scene/Lifetime.h"

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    // False while a template reader fills a component that is not on its object yet.
    bool attached() const { return gameObject_ != nullptr; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    // Destroyed components stay in memory until the end of the frame; lookups skip them.
    bool IsDestroyed() const { return !lifetime_.IsAlive(); }
    const Lifetime& lifetime() const { return lifetime_; }

    // Routines run on RoutineRunner::Main() with this component as their owner. They stop
    // when the component is destroyed or its object leaves the active hierarchy; starting one
    // on an inactive object logs a warning and returns none.
    RoutineHandle StartRoutine(Routine routine, std::string methodName);
    void StopRoutine(RoutineHandle handle);
    // This component's routines started under that method name.
    void StopRoutine(std::string_view methodName);
    void StopAllRoutines();

    // Instantiation copies a component through this hook; the default cannot be copied and is
    // skipped with a warning. Derive from CopyableComponent<T> to get it.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    Component() = default;
    // A copy is a fresh component: only the enabled flag and the derived fields come along.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The defaults mark the component as having no such hook, so that the scene stops calling
    // it. NOTE: an override must not call them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual bool SaysWhenDue() const { return false; }
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneUpdater;
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);

    // Delivers OnEnable or OnDisable when the wanted state differs from the last one delivered.
    void SyncEnabledHooks();
    void MarkDestroyed();

    GameObject* gameObject_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool enableHookDelivered_ = false;
    bool started_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool destroyHookDelivered_ = false;
};

// Gives a component the copy hook through its copy constructor:
//   class Spin : public engine::CopyableComponent<Spin> { ... };
// NOTE: pointers a component holds are copied as they are; a copy that needs its own controls
// finds them again in Awake, which runs once the whole copied tree exists.
template <typename Self, typename Base = Component>
class CopyableComponent : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace engine
