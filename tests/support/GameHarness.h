#pragma once
// The one way tests get a fresh game, and restart it on the same save. The game itself never
// does either: its singletons and tables live for the whole process.
//
//   testsupport::HeadlessGame game;          // fresh game, in-memory save, real tables
//   ASSERT_TRUE(game.RunUntilMain());        // start-up has entered the main state
//   game.RunSeconds(600);                    // ten minutes of play at the fixed frame time
//   game.Restart();                          // as if the process ended and started again
#include <memory>

#include "engine/host/Host.h"
#include "engine/host/HostOptions.h"

namespace testsupport {

// Forgets every singleton, the scene, the loaded tables, the frame clock, the pinned UTC clock
// and scripted random draws; installs a fresh in-memory store.
void ResetGame();

// Same as ResetGame, but the current store's content is kept, as after a process restart.
void ResetGameKeepingSave();

// The real start-up, headless, driven frame by frame.
class HeadlessGame {
public:
    // Options beyond headless and the fixed frame time are the caller's (e.g. a save file).
    explicit HeadlessGame(engine::HostOptions options = {});
    ~HeadlessGame();

    // Runs frames until the play gate is open; false when that took more than maxFrames.
    bool RunUntilMain(int maxFrames = 120);
    void RunFrames(int count) { host_->RunFrames(count); }
    void RunSeconds(double seconds);
    // Focus loss and quit as the platform reports them; both take effect in the next frame.
    void LoseFocus();
    void Quit();
    // Ends this run (a quit, the save flushed) and boots again on the same store.
    bool Restart(int maxFrames = 120);

    engine::Host& host() { return *host_; }

private:
    void Boot();

    engine::HostOptions options_;
    std::unique_ptr<engine::Host> host_;
};

}  // namespace testsupport
