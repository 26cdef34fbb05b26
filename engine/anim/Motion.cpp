/*
 * Holds one process-wide flag, false until set, read afresh by callers.
 */
#include "engine/anim/Motion.h"

namespace engine::Motion {
namespace {
bool reduced = false;
}  // namespace

void SetReduced(bool value) {
    reduced = value;
}

bool Reduced() {
    return reduced;
}

}  // namespace engine::Motion
