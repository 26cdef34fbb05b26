/*
 * Keeps two kinds of callback: the listeners of one button, and press observers shared by all
 * buttons. Adding either gives back a handle that holds a numeric id, and the handle takes its
 * entry out again by that id when it ends. A click that passes the button's own checks goes to the
 * observers first and then to the listeners, with each callback looked up again just before it
 * runs.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <utility>

#include "engine/ui/UiRevision.h"

namespace engine {

ButtonConnection::ButtonConnection(Button& button, std::uint64_t id) : button_(button), id_(id) {}

// The source is left with no button and id 0, so its destructor removes nothing.
ButtonConnection::ButtonConnection(ButtonConnection&& other) noexcept
    : button_(std::exchange(other.button_, {})), id_(std::exchange(other.id_, 0)) {}

ButtonConnection& ButtonConnection::operator=(ButtonConnection&& other) noexcept {
    if (this != &other) {
        // The old listener must go first: once button_ and id_ are overwritten, nothing here could
        // find it.
        Disconnect();
        button_ = std::exchange(other.button_, {});
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void ButtonConnection::Disconnect() {
    if (button_) button_->RemoveListener(id_);
    button_ = {};
}

bool ButtonConnection::connected() const {
    return button_ && button_->HasListener(id_);
}

Button::Button(const Button& other)
    : CopyableComponent(other),
      interactable_(other.interactable_),
      disabledTint_(other.disabledTint_) {}

ButtonConnection Button::AddListener(std::function<void()> listener) {
    // Ids start at 1 and are not reused within a button, so an old connection cannot remove a
    // later listener.
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return ButtonConnection(*this, id);
}

bool Button::HasListener(ListenerId id) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [id](const Listener& l) { return l.id == id; });
}

bool Button::RemoveListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::SetInteractable(bool interactable) {
    SetAndRepaint(interactable_, interactable);
}
void Button::SetDisabledTint(std::optional<Color> tint) {
    SetAndRepaint(disabledTint_, tint);
}

// Looks at the button's own flag, not at canvas groups above it. White as a multiplier leaves the
// colours as they are.
Color Button::CurrentTint() const {
    return !interactable_ && disabledTint_ ? *disabledTint_ : Color::White();
}

namespace {

struct PressObserver {
    std::uint64_t id;
    std::function<void()> call;
};

std::vector<PressObserver>& PressObservers() {
    static std::vector<PressObserver> observers;
    return observers;
}

}  // namespace

PressObservation::PressObservation(PressObservation&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

PressObservation& PressObservation::operator=(PressObservation&& other) noexcept {
    if (this != &other) {
        End();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void PressObservation::End() {
    // Id 0 means nothing is held, as after a move or an earlier End; real ids start at 1.
    if (id_ == 0) return;
    std::erase_if(PressObservers(), [this](const PressObserver& o) { return o.id == id_; });
    id_ = 0;
}

PressObservation Button::ObservePresses(std::function<void()> observer) {
    static std::uint64_t nextId = 1;
    const std::uint64_t id = nextId++;
    PressObservers().push_back({id, std::move(observer)});
    return PressObservation(id);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!interactable_ || !isActiveAndEnabled()) return;
    // Over a copy: an observer may end itself or another.
    const std::vector<PressObserver> observers = PressObservers();
    for (const PressObserver& observer : observers) {
        const bool live = std::any_of(PressObservers().begin(), PressObservers().end(),
                                      [&](const PressObserver& o) { return o.id == observer.id; });
        if (live && observer.call) observer.call();
    }
    // Taken after the observers have run, so a listener that one of them adds is part of this
    // click; one added by a listener waits for the next.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
        // A listener removed by an earlier one in this click does not run.
        if (HasListener(listener.id) && listener.call) listener.call();
    }
}

}  // namespace engine
