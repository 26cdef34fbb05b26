/*
 * Offsets an object's anchored position along a loop computed from total elapsed time, not by
 * adding up small moves. Start takes the current position as the base, Update advances the clock,
 * Apply turns the clock into an offset from that base, and ReportDue asks for the next frame.
 * Apply and ReportDue must use the same time, elapsed_ plus phase, and the same step rate.
 */
#include "engine/anim/IdleMotion.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Motion.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/ScreenRest.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The clock, base and started flag keep their defaults, so the copy takes its own base in Start.
IdleMotion::IdleMotion(const IdleMotion& other)
    : CopyableComponent(other),
      drift(other.drift),
      wrap(other.wrap),
      hop(other.hop),
      every(other.every),
      hopSeconds(other.hopSeconds),
      stepsPerSecond(other.stepsPerSecond),
      phase(other.phase) {}

void IdleMotion::Read(IdleMotion& motion, const FieldReader& fields) {
    fields.Read("drift", motion.drift);
    fields.Read("wrap", motion.wrap);
    fields.Read("hop", motion.hop);
    fields.Read("every", motion.every);
    fields.Read("hopSeconds", motion.hopSeconds);
    fields.Read("stepsPerSecond", motion.stepsPerSecond);
    fields.Read("phase", motion.phase);
}

Vec2 IdleMotion::OffsetAt(double seconds) const {
    Vec2 offset{};
    const double speed = std::hypot(drift.x, drift.y);
    if (wrap > 0.0f && speed > 0.0) {
        // Drift 12 with wrap 1400 loops about every 116.7 seconds: at 120 seconds it is 3.33 in,
        // an offset of 40.
        const double along = std::fmod(seconds, wrap / speed);
        offset = drift * static_cast<float>(along);
    }
    if (hop != 0.0f && every > 0.0f && hopSeconds > 0.0f) {
        const double into = std::fmod(seconds, static_cast<double>(every));
        if (into < hopSeconds)
            offset.y += hop * static_cast<float>(std::sin(std::numbers::pi * into / hopSeconds));
    }
    return offset;
}

void IdleMotion::SetPhase(float seconds) {
    phase = seconds;
    // Before Start the base is still zero, so applying would lose the authored position.
    if (started_) Apply();
}

void IdleMotion::Start() {
    if (const auto* rect = gameObject().GetComponent<RectTransform>())
        base_ = rect->anchoredPosition();
    started_ = true;
    Apply();
}

void IdleMotion::Update() {
    elapsed_ += Time::deltaTime();
    // A resting screen holds still; the first frame after it shows where the loop has got to.
    if (ScreenRest::IsResting()) return;
    Apply();
    if (!Motion::Reduced()) ReportDue();
}

void IdleMotion::ReportDue() const {
    const double steps = stepsPerSecond > 0.0f ? stepsPerSecond : 1.0;
    const double now = elapsed_ + phase;
    // With 12 steps a second and now at 0.1, the next step is at 2/12, about 0.067 seconds away.
    const double nextStep = (std::floor(now * steps) + 1.0) / steps - now;
    if (wrap > 0.0f && std::hypot(drift.x, drift.y) > 0.0f) {
        FrameDemand::InGameSeconds(nextStep);
    } else if (hop != 0.0f && every > 0.0f && hopSeconds > 0.0f) {
        const double into = std::fmod(now, static_cast<double>(every));
        FrameDemand::InGameSeconds(into < hopSeconds ? nextStep : every - into);
    }
}

void IdleMotion::Apply() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // Time held to the last step, so the position changes only a few times a second.
    const double steps = stepsPerSecond > 0.0f ? stepsPerSecond : 1.0;
    const double at = std::floor((elapsed_ + phase) * steps) / steps;
    const Vec2 offset = Motion::Reduced() ? Vec2{} : OffsetAt(at);
    // shown_ starts at zero, which matches the untouched base, so a standing object is never
    // written.
    if (offset == shown_) return;
    shown_ = offset;
    rect->SetAnchoredPosition(base_ + offset);
}

}  // namespace engine
