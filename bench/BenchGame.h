#pragma once
// Set-ups the game benchmarks share.
#include <functional>
#include <memory>

#include "engine/host/Host.h"
#include "game/ui/WindowMgr.h"

namespace benchsupport {

// The real start-up, headless, on an in-memory save (first filled by `prepareSave` when one is
// given), run until the play gate is open; the log stays quiet meanwhile. Everything is
// forgotten before the start and again on destruction, so benchmarks in one process do not see
// each other's managers.
class StartedGame {
public:
    explicit StartedGame(const std::function<void()>& prepareSave = {});
    ~StartedGame();
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    // Opens the window and runs past its opening animation.
    template <typename T>
    T& Open() {
        game::WindowMgr::Instance().OpenWindow<T>();
        host->RunFrames(30);
        return *T::Instance();
    }

    std::unique_ptr<engine::Host> host;
};

// The shipped design tables, loaded once per process.
void LoadShippedTablesOnce();

}  // namespace benchsupport
