/*
 * Forwards static calls to the shared instance's own routine functions; the Component:: qualifier
 * is needed because the static functions of the same names hide the inherited ones.
 */
#include "game/base/CoDelegator.h"

namespace game {

engine::RoutineHandle CoDelegator::StartRoutine(engine::Routine routine, std::string methodName) {
    return Instance().Component::StartRoutine(std::move(routine), std::move(methodName));
}

void CoDelegator::StopRoutine(const engine::Routine& routine) {
    Instance().Component::StopRoutine(routine.Handle());
}

void CoDelegator::StopRoutine(engine::RoutineHandle handle) {
    Instance().Component::StopRoutine(handle);
}

void CoDelegator::StopRoutine(std::string_view methodName) {
    Instance().Component::StopRoutine(methodName);
}

}  // namespace game
