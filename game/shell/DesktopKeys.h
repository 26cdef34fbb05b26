#pragma once
// The keyboard on the desktop: Esc closes the top dialog (as its close button would) or, with
// none open, opens the settings; M mutes or unmutes; F11 toggles full screen; Tab and
// Shift+Tab move a visible focus ring over the buttons of the top window; Space and Enter
// press the focused button. Keys do nothing until the game reaches its main screen.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
struct KeyPress;
}  // namespace engine

namespace game {

class DesktopKeys final : public engine::Component {
public:
    static constexpr const char* kRingTemplate = "ui/Prefab/FocusRing";

    engine::Button* focused() const { return focused_.get(); }
    // The ring object on the focused button, while there is one.
    engine::GameObject* ring() const { return ring_.get(); }

protected:
    void Update() override;
    // Keys come as events, which wake the loop.
    bool SaysWhenDue() const override { return true; }

private:
    void Handle(const engine::KeyPress& press);
    void OnEscape();
    // M: both channels off, or on again, said in a toast.
    void ToggleMute();
    void MoveFocus(bool backwards);
    void PressFocused();
    // Focus ends when its button is no longer pressable in the top window.
    void DropStaleFocus();
    void FocusOn(engine::Button* button);

    engine::Ref<engine::Button> focused_;
    engine::Ref<engine::GameObject> ring_;
};

}  // namespace game
