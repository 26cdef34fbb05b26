#pragma once
// A clickable control. Listeners run in the order they were added, over a copy of the list, so
// a listener may add or remove listeners (its own included) while a click is delivered. A
// button that is not interactable (itself, or through a canvas group above it) ignores clicks.
// AddListener gives a connection that removes the listener when it ends, if the button still
// lives; a button that dies first takes its listeners with it.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Button;

// One listener of one button, held by the code that added it.
class [[nodiscard]] ButtonConnection {
public:
    ButtonConnection() = default;
    // A copied owner (an instantiated component) adds its own listeners: the copy holds none.
    ButtonConnection(const ButtonConnection&) : ButtonConnection() {}
    ButtonConnection(ButtonConnection&& other) noexcept;
    // Ends the listener held before.
    ButtonConnection& operator=(ButtonConnection&& other) noexcept;
    ~ButtonConnection() { Disconnect(); }

    // Removes the listener now; nothing when the button is gone or it was removed already.
    void Disconnect();
    bool connected() const;

private:
    friend class Button;
    ButtonConnection(Button& button, std::uint64_t id);

    Ref<Button> button_;
    std::uint64_t id_ = 0;
};

// An observer of every button's presses, held by the code that set it; it ends with the object.
class [[nodiscard]] PressObservation {
public:
    PressObservation() = default;
    PressObservation(PressObservation&& other) noexcept;
    PressObservation& operator=(PressObservation&& other) noexcept;
    ~PressObservation() { End(); }

    void End();

private:
    friend class Button;
    explicit PressObservation(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

class Button final : public CopyableComponent<Button, UiComponent>, public PointerClickHandler {
public:
    // The listener stays while the connection does.
    ButtonConnection AddListener(std::function<void()> listener);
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

    // Told of every press that reaches a button's listeners (a click sound) while the
    // observation lives; observers are told in the order they were set.
    static PressObservation ObservePresses(std::function<void()> observer);

    // The event system, once it has checked that the click may happen.
    void OnPointerClick(const PointerEventData& data) override;

    // A copy carries the settings, not the listeners: those belong to the code that added them.
    Button() = default;
    Button(const Button& other);

private:
    friend class ButtonConnection;
    using ListenerId = std::uint64_t;
    // False when no listener has that id (already removed).
    bool RemoveListener(ListenerId id);
    bool HasListener(ListenerId id) const;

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
