#pragma once
// Decorative motion that costs little: the object's anchored position is offset along a
// looping path, set at most `stepsPerSecond` times a second (the screen redraws only the small
// box that moved), and not at all while the path stands still.
//   drift: moves at `drift` units per second and jumps back after `wrap` units (a cloud);
//   hop:   every `every` seconds, an arc `hop` units high lasting `hopSeconds` (an animal).
// Both may be set; `phase` starts the loop that many seconds in, so copies need not move in
// step. Scaled game time. While the screen rests (ScreenRest) the motion holds still; under
// reduced motion (Motion.h) the object keeps its authored place.
//
// In a template, as component "IdleMotion":
//   { "drift": [12, 0], "wrap": 1400, "hop": 14, "every": 5, "hopSeconds": 0.45,
//     "stepsPerSecond": 12, "phase": 0 }
#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace engine {

class FieldReader;

class IdleMotion final : public CopyableComponent<IdleMotion> {
public:
    Vec2 drift{};
    float wrap = 0.0f;
    float hop = 0.0f;
    float every = 0.0f;
    float hopSeconds = 0.0f;
    float stepsPerSecond = 12.0f;
    float phase = 0.0f;

    // The offset from the authored position `seconds` into the loop.
    Vec2 OffsetAt(double seconds) const;
    // Moves the loop on to `seconds` in (as if that much time had passed since the start).
    void SetPhase(float seconds);

    // Template fields as above; problems are logged and the field keeps its default.
    static void Read(IdleMotion& motion, const FieldReader& fields);

    IdleMotion() = default;
    IdleMotion(const IdleMotion& other);

protected:
    void Start() override;
    void Update() override;
    bool SaysWhenDue() const override { return true; }

private:
    void Apply();
    // Tells the frame loop when the offset next moves: the next step while drifting or
    // within a hop, else the start of the next hop.
    void ReportDue() const;

    double elapsed_ = 0.0;
    Vec2 base_{};
    Vec2 shown_{};
    bool started_ = false;
};

}  // namespace engine
