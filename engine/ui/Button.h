#pragma once
// A clickable control. Listeners run in the order they were added, over a copy of the list, so
// a listener may add or remove listeners (its own included) while a click is delivered. A
// button that is not interactable (itself, or through a canvas group above it) ignores clicks.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Button final : public CopyableComponent<Button, UiComponent>, public PointerClickHandler {
public:
    using ListenerId = std::uint64_t;

    // The id removes this listener again.
    ListenerId AddListener(std::function<void()> listener);
    // False when no listener has that id (already removed, or another button's).
    bool RemoveListener(ListenerId id);
    void RemoveAllListeners();
    std::size_t listenerCount() const { return listeners_.size(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // When set, the graphics of the button's object are drawn multiplied by this colour while
    // it is not interactable.
    std::optional<Color> disabledTint() const { return disabledTint_; }
    void SetDisabledTint(std::optional<Color> tint);
    // What the graphics of the object are multiplied by now.
    Color CurrentTint() const;

    // Told of every press that reaches a button's listeners (a click sound); nullptr: none.
    static void SetPressObserver(std::function<void()> observer);

    // The event system, once it has checked that the click may happen.
    void OnPointerClick(const PointerEventData& data) override;

    // A copy carries the settings, not the listeners: those belong to the code that added them.
    Button() = default;
    Button(const Button& other);

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    bool interactable_ = true;
    std::optional<Color> disabledTint_;
};

}  // namespace engine
