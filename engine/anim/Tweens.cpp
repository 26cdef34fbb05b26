/*
 * Wraps a getter and a setter in a float track with an absolute end and starts it.
 */
#include "engine/anim/Tweens.h"

#include <memory>
#include <utility>

#include "engine/anim/TweenManager.h"

namespace engine {

Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    return TweenManager::Main().Start(
        std::make_unique<ValueTrack<float>>(std::move(get), std::move(set), to), duration);
}

}  // namespace engine
