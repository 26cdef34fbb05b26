#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress. Every curve
// gives 0 at t = 0 and 1 at t = 1; the Back curves overshoot in between (below 0 or above 1).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The curve a tween gets unless it asks for another: fast start, gentle stop.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at t; t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

// The curve named as in the enumeration ("Linear", "OutBack", ...), for authored data; none
// for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
