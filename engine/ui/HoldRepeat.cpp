/*
 * A press starts a timer that Update advances, clicking the object's Button on each beat until
 * release, exit, disabling or destruction ends the hold.
 */
#include "engine/ui/HoldRepeat.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/UiWalker.h"

namespace engine {

void HoldRepeat::Read(HoldRepeat& hold, const FieldReader& fields) {
    fields.Read("delay", hold.delay);
    fields.Read("repeatEvery", hold.repeatEvery);
}

void HoldRepeat::SetHeld(bool held) {
    // Keeps the shared heldCount_ balanced when a hold is ended twice, as by OnDisable and then
    // the destructor.
    if (held == held_) return;
    held_ = held;
    heldCount_ += held ? 1 : -1;
}

void HoldRepeat::OnPointerDown(const PointerEventData& data) {
    SetHeld(true);
    pointerId_ = data.pointerId;
    heldFor_ = 0.0f;
    nextAt_ = delay;
}

void HoldRepeat::OnPointerUp(const PointerEventData&) {
    SetHeld(false);
}

void HoldRepeat::OnPointerExit(const PointerEventData& data) {
    if (data.pointerId == pointerId_) SetHeld(false);
}

void HoldRepeat::Update() {
    if (!held_ || repeatEvery <= 0.0f) return;
    heldFor_ += Time::unscaledDeltaTime();
    Button* button = gameObject().GetComponent<Button>();
    if (heldFor_ < nextAt_ || !button) return;
    // On the beat; a frame longer than the interval still repeats once, not in a burst.
    nextAt_ += repeatEvery;
    // With repeatEvery 0.15 and a beat due at 0.4, a frame reaching 1.0 gives 0.55, already past,
    // so the next is 1.15.
    if (nextAt_ < heldFor_) nextAt_ = heldFor_ + repeatEvery;
    const auto node = UiWalker::NodeOf(gameObject());
    // The beat is already spent here, so a disabled button skips it and can resume on a later one.
    if (!button->interactable() || !node || !node->interactable) return;
    EventSystem::CancelClick(pointerId_);
    button->OnPointerClick({pointerId_, {}});
}

}  // namespace engine
