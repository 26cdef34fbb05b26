#pragma once
// Pointer input for the UI: each pointer event is raycast against the graphics on screen, the
// top-most first (later canvas, later sibling, child over parent); a press and release on the
// same control without a drag is a click; moving far enough while pressed drags the scroll
// view under the pointer instead; the wheel turns it; pointer-enter and -exit follow what is
// under each pointer. Canvas groups that do not block raycasts let the pointer through;
// scroll views hide what lies outside them from the pointer too. A touch with a second finger
// (a pinch) does nothing: it ends what its fingers began, without a click.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/host/Input.h"
#include "engine/render/Geometry.h"

namespace engine {

class GameObject;

// Why an automation click or hover did not reach the object it was aimed at.
struct UiMiss {
    enum class Reason {
        NotShown,        // the object is not active or not under a canvas
        Blocked,         // something else is on top at the object's centre
        NotInteractable  // it was hit but its button is disabled (or under a disabled group)
    };
    Reason reason = Reason::NotShown;
    std::string detail;  // for messages: what blocked it, or why it was not delivered
};

// Success: it went to the object (a click to an interactable button).
using UiActionResult = Result<void, UiMiss>;

class EventSystem {
public:
    // Movement of a pressed pointer (window pixels) beyond which it is a drag, not a click.
    static constexpr float kDragThreshold = 10.0f;

    // Handles this frame's pointer events in order, then RefreshHover.
    static void Process(const std::vector<PointerEvent>& events);
    static void Handle(const PointerEvent& event);
    // When what a pointer can hit changed (HitTargets), what lies under each pointer that
    // stands still is found again, so something moving under a resting mouse or finger gets
    // its enter and exit; the rest of the screen moving costs no raycast.
    static void RefreshHover();

    // The top-most raycast target at a window point, or nullptr.
    static GameObject* Raycast(PointF window);
    // Raycasts made since the process started (tests and benchmarks).
    static std::uint64_t Raycasts();

    // Automation: a press and release on the object's rect, through the same raycast and click
    // path as the pointer, at its centre or else the point nearest it where the object (or one
    // of its children) is the top-most target: what is scrolled away or covered is skipped.
    // Nothing is delivered when no point of it shows.
    static UiActionResult Click(GameObject& object);
    // Automation: the press of a click alone, at the same point a click would use; the
    // pointer stays down until Release (a held button repeats meanwhile).
    static Result<PointF, UiMiss> Press(GameObject& object);
    // Automation: the pointer pressed by Press comes up where it went down.
    static void Release(PointF at);
    // Automation: the pointer moves onto the object, where it shows (enter handlers run).
    static UiActionResult PointerEnter(GameObject& object);

    // The press of that pointer will not end in a click (a held button that repeated).
    static void CancelClick(int pointerId);

    // Forgets pressed and hovered objects (tests).
    static void ResetForTests();
};

}  // namespace engine
