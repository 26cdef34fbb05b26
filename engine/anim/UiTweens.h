#pragma once
// Fades of UI widgets, started on TweenManager::Main() and tied to the widget: its
// destruction ends them silently, and TweenManager::Main().Kill(&widget) stops them. The
// values go through the widgets' setters, so the UI knows to draw the frame again.
//
//   engine::TweenFade(canvasGroup, 0.0f, info.animTime).SetUpdate(engine::TweenClock::Unscaled);
#include "engine/anim/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

// The group's opacity (0..1) to `to`.
Tween TweenFade(CanvasGroup& group, float to, float duration);
// The alpha of the image's or text's colour (as 0..1) to `to`; the colour's red, green and
// blue stay as they are when the tween writes.
Tween TweenFade(Graphic& graphic, float to, float duration);

}  // namespace engine
