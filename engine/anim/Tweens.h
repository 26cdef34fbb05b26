#pragma once
// Starting tweens on TweenManager::Main(). The typed starters for transforms and widgets tie
// the tween to its object; this generic one animates any float through two accessors (a fade
// of a colour's alpha, a counter) and is tied to nothing unless the caller says so.
#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

// From the value `get` reads when the tween begins to `to`, over `duration` seconds.
Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);

}  // namespace engine
