/*
 * Restores the window's placement in Awake and saves it in OnApplicationQuit, through four
 * LocalSave integers. Both go through KeptWindow, so a run started with a given size neither uses
 * the stored place nor overwrites it.
 */
#include "game/shell/WindowKeeper.h"

#include "engine/host/Host.h"
#include "engine/host/WindowPlacement.h"
#include "game/base/LocalSave.h"

namespace game {
namespace {

SDL_Window* KeptWindow() {
    engine::Host* host = engine::Host::Current();
    if (!host || !host->window() || host->options().sizeGiven) return nullptr;
    return host->window();
}

}  // namespace

void WindowKeeper::Awake() {
    SDL_Window* window = KeptWindow();
    // The width key stands for all four, which are written together on quitting.
    if (!window || !LocalSave::HasKey(W_KEY)) return;
    const engine::WindowRect stored{LocalSave::GetInt(X_KEY, 0), LocalSave::GetInt(Y_KEY, 0),
                                    LocalSave::GetInt(W_KEY, 0), LocalSave::GetInt(H_KEY, 0)};
    // A place on a display that is gone is dropped; one too big for its display now is shrunk.
    if (engine::DisplayHolding(stored, engine::UsableAreas()))
        engine::Host::Current()->PlaceWindow(stored);
}

void WindowKeeper::OnApplicationQuit() {
    SDL_Window* window = KeptWindow();
    // Leaving here keeps the placement from an earlier windowed quit, so full-screen bounds never
    // replace it.
    if (!window || engine::IsFullscreen(window)) return;
    const engine::WindowRect now = engine::PlacementOf(window);
    LocalSave::SetInt(X_KEY, now.x);
    LocalSave::SetInt(Y_KEY, now.y);
    LocalSave::SetInt(W_KEY, now.width);
    LocalSave::SetInt(H_KEY, now.height);
}

}  // namespace game
