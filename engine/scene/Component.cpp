/*
 * Turns changes of a component's enabled flag and its object's active state into hook calls, and
 * ties its routines to its life. SetEnabled records and reports a change, then SyncEnabledHooks
 * compares the wanted state with the last one delivered. Routines are started with the component
 * as owner, so one StopOwner call ends them together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"

namespace engine {

Component::~Component() {
    lifetime_.End();
    RoutineRunner::Main().StopOwner(this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        SceneChanges::StructureChanged();
    } else {
        SceneChanges::SomethingDeactivated();
    }
    SyncEnabledHooks();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SyncEnabledHooks() {
    // Depends on the object alone, so disabling a component on an active object leaves its
    // routines running.
    if (!gameObject_->activeInHierarchy()) RoutineRunner::Main().StopOwner(this);
    const bool wanted = isActiveAndEnabled();
    if (wanted == enableHookDelivered_) return;
    // Recorded before the hook runs: if OnEnable calls SetEnabled(false), the nested sync finds
    // true delivered and false wanted, and calls OnDisable at once.
    enableHookDelivered_ = wanted;
    if (wanted) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::MarkDestroyed() {
    // With the lifetime ended isActiveAndEnabled is false, so a later SyncEnabledHooks can deliver
    // OnDisable but not OnEnable.
    lifetime_.End();
    SceneChanges::StructureChanged();
    // What was worked out from the object's components counted this one.
    if (gameObject_) gameObject_->SetCache(nullptr);
    RoutineRunner::Main().StopOwner(this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string methodName) {
    // A disabled component on an active object may run routines; an inactive object may not.
    if (IsDestroyed() || !gameObject_->activeInHierarchy()) {
        Log::Warning("ROUTINE: " + methodName + " not started: " + gameObject_->name() +
                     (IsDestroyed() ? " was destroyed" : " is inactive"));
        return {};
    }
    return RoutineRunner::Main().Start(std::move(routine), std::move(methodName), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    RoutineRunner::Main().Stop(handle);
}

void Component::StopRoutine(std::string_view methodName) {
    RoutineRunner::Main().StopOwner(this, methodName);
}

void Component::StopAllRoutines() {
    RoutineRunner::Main().StopOwner(this);
}

}  // namespace engine
