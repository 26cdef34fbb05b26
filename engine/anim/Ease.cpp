/*
 * Turns linear progress into eased progress with one closed formula per curve, and finds a curve
 * by its authored name. Evaluate clamps its input and picks the formula, with the Back curves
 * sharing one helper; EaseFromName searches a table that has to be kept in step with the
 * enumeration. Nothing here holds state.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// The usual overshoot of the Back curves (about 10 % past the end).
constexpr float kBackOvershoot = 1.70158f;

// A new curve needs an entry here and a larger size. A size above the number of entries would
// leave pairs of Linear and an empty text at the end, and an empty name would then match.
constexpr std::array<std::pair<Ease, std::string_view>, 13> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

// Gives 0 at t = 0 and (s + 1) - s = 1 at t = 1 for any s. In between it dips below 0: with s =
// 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * pi)) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            // Two cubic halves that meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives 1 -
            // 0.0625 = 0.9375.
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InBack:
            return InBack(t, kBackOvershoot);
        case Ease::OutBack:
            // The In curve turned about the middle, so the dip below 0 becomes a rise above 1: t =
            // 0.5 gives about 1.088.
            return 1.0f - InBack(1.0f - t, kBackOvershoot);
        case Ease::InOutBack: {
            // The in-out variant uses a larger overshoot so each half bulges as far as the
            // single curves do.
            constexpr float s = kBackOvershoot * 1.525f;
            if (t < 0.5f) return InBack(2.0f * t, s) / 2.0f;
            return 1.0f - InBack(2.0f - 2.0f * t, s) / 2.0f;
        }
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        if (text == name) return ease;
    }
    return std::nullopt;
}

}  // namespace engine
