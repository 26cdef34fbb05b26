#pragma once
// The routine host: code that is not itself a component runs its timed routines here.
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "game/base/SingletonComponent.h"

namespace game {

class CoDelegator : public SingletonComponent<CoDelegator> {
public:
    // Start with ENGINE_ROUTINE(obj.Method()) so the routine can later be stopped by name.
    static engine::RoutineHandle StartRoutine(engine::Routine routine, std::string methodName);
    static void StopRoutine(const engine::Routine& routine);
    static void StopRoutine(engine::RoutineHandle handle);
    static void StopRoutine(std::string_view methodName);
};

}  // namespace game
