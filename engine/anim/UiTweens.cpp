/*
 * Builds float tracks that read and write a widget's opacity and starts them tied to that widget.
 * The tracks hold plain references, so the lifetime watch set in StartOn is what keeps them from
 * being used once the widget is destroyed.
 */
#include "engine/anim/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/anim/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Tween StartOn(Component& widget, std::unique_ptr<TweenTrack> track, float duration) {
    return TweenManager::Main()
        .Start(std::move(track), duration)
        .SetTarget(&widget, widget.lifetime().Watch());
}

}  // namespace

Tween TweenFade(CanvasGroup& group, float to, float duration) {
    auto track = std::make_unique<ValueTrack<float>>(
        [&group] { return group.alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, to);
    return StartOn(group, std::move(track), duration);
}

Tween TweenFade(Graphic& graphic, float to, float duration) {
    auto track = std::make_unique<ValueTrack<float>>(
        [&graphic] { return static_cast<float>(graphic.color().a) / 255.0f; },
        [&graphic](float alpha) {
            Color color = graphic.color();
            // Overshooting curves leave 0..1, so the value is clamped before it is narrowed to a
            // byte; 0.5 gives 127.5, which rounds to 128.
            color.a =
                static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
            graphic.SetColor(color);
        },
        to);
    return StartOn(graphic, std::move(track), duration);
}

}  // namespace engine
