#pragma once
// What the desktop adds around the game: the window placement, the keyboard, the gear button
// that opens the settings, the achievement button and toasts.
namespace game {

// Before the first frame: the stored settings, and on a fresh "Shell" object the window
// placement, the keyboard and the sound cues.
void InstallDesktopShell();
// Once the main window exists: the music starts and the gear button opens the settings.
void StartShellViews();

}  // namespace game
