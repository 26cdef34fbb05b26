#pragma once
// Which open window the keyboard speaks to: the newest dialog (a masked window) of the highest
// layer; with none open, the main screen's own windows.
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BaseWindow;

// The dialog on top, or nullptr when only the main screen is open.
BaseWindow* TopDialog();
// The windows whose buttons take keyboard focus now: the top dialog alone, or else every open
// window that is not a dialog, in opening order.
std::vector<BaseWindow*> FocusWindows();
// The shown, interactable buttons under `root`, in tree order.
std::vector<engine::Button*> PressableButtons(engine::GameObject& root);
// The window's own close control: an active "btnClose" inside it, else its close-on-empty
// button; nullptr when it has none (a window the player must answer).
engine::Button* CloseButtonOf(BaseWindow& window);
// Presses the button as a click would, when it may be clicked now.
bool PressButton(engine::Button& button);

}  // namespace game
