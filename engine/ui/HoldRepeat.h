#pragma once
// Holding the button on the same object presses it again and again: after `delay` seconds held,
// once every `repeatEvery` seconds (real time), for as long as the button stays interactable.
// A hold that repeated does not also click on release; a short press is an ordinary click.
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class FieldReader;

class HoldRepeat final : public CopyableComponent<HoldRepeat>,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerExitHandler {
public:
    float delay = 0.4f;
    float repeatEvery = 0.15f;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    // A finger that slides off the button stops the repeats.
    void OnPointerExit(const PointerEventData& data) override;
    bool held() const { return held_; }
    // Whether any button is being held now (a prompt can wait for the hold to end).
    static bool AnyHeld() { return heldCount_ > 0; }

    // Template fields: "delay", "repeatEvery".
    static void Read(HoldRepeat& hold, const FieldReader& fields);

    HoldRepeat() = default;
    HoldRepeat(const HoldRepeat& other)
        : CopyableComponent(other), delay(other.delay), repeatEvery(other.repeatEvery) {}
    HoldRepeat& operator=(const HoldRepeat&) = delete;
    ~HoldRepeat() override { SetHeld(false); }

protected:
    void Update() override;
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    static inline int heldCount_ = 0;
    bool held_ = false;
    int pointerId_ = 0;
    float heldFor_ = 0.0f;
    float nextAt_ = 0.0f;
};

}  // namespace engine
