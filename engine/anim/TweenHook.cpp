/*
 * Connects the process-wide tween manager to the host's frame loop.
 */
#include "engine/anim/TweenHook.h"

#include "engine/anim/TweenManager.h"
#include "engine/host/Host.h"

namespace engine {

void AddTweenFrameHook(Host& host) {
    host.AddFrameHook("tweens", [] { TweenManager::Main().Step(); });
}

}  // namespace engine
