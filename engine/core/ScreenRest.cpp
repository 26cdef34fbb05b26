/*
 * Holds one process-wide flag, which Host::UpdateRest rewrites and ~Host clears.
 */
#include "engine/core/ScreenRest.h"

namespace engine {
namespace {
bool resting = false;
}  // namespace

bool ScreenRest::IsResting() {
    return resting;
}

void ScreenRest::Set(bool value) {
    resting = value;
}

}  // namespace engine
