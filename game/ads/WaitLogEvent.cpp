/*
 * Counts the wait down by frame time until it reaches zero.
 */
#include "game/ads/WaitLogEvent.h"

#include "engine/core/Time.h"

namespace game {

void WaitLogEvent::Update() {
    if (waitTime > 0.0f) waitTime -= engine::Time::deltaTime();
}

}  // namespace game
