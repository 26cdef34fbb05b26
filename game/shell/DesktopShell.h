#pragma once
// What the desktop adds around the game: the window placement, the keyboard, the gear button
// that opens the settings.
namespace game {

// On a fresh "Shell" object, before the first frame: WindowKeeper and DesktopKeys.
void InstallDesktopShell();
// Once the main window exists: the music starts and the gear button opens the settings.
void StartShellViews();

}  // namespace game
