#pragma once
// Sets up the process for the game before the first frame: the save, the log, the assets and
// the launch object.
namespace engine {
class Host;
}

namespace game {

// False (after a clear message) when the game cannot start, e.g. a save file it must not touch.
bool Boot(engine::Host& host);

// The per-frame services (store flush, UI) and the launch object, on a host whose save is
// already installed. Boot ends with it; the test harness calls it for each new run.
void StartGame(engine::Host& host);

}  // namespace game
