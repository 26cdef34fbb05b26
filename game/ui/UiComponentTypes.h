#pragma once
// Makes the game's own template components known to the template loader: the window settings,
// the UI root and the label, rotation and safe-area helpers. Window classes register
// themselves the first time the window manager is asked for them.
namespace game {

// Safe to call more than once.
void RegisterUiComponentTypes();

}  // namespace game
