#include "engine/platform/web/BrowserLoop.h"

#include <emscripten.h>

#include "engine/core/FrameSlice.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptDriver.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/web/BrowserPage.h"

namespace engine {
namespace {

enum class Stage { CreateHost, Boot, Play };

// Alive as long as the page: main() has returned by the time the frames run.
BrowserStart theStart;
Stage stage = Stage::CreateHost;
std::unique_ptr<Host> theHost;
std::unique_ptr<ScriptDriver> theDriver;

void Stop(int exitCode) {
    emscripten_cancel_main_loop();
    if (theDriver) {
        theDriver->HostStopped();
        if (theDriver->failed()) exitCode = 1;
    }
    // A failure is logged by the store; the page has nothing more to tell.
    if (stage == Stage::Play) (void)KeyValueStore::Current().Save();
    theDriver.reset();
    theHost.reset();
    BrowserPage::GameExited(exitCode);
}

// Each step has a frame of its own: a window and its renderer, then the save and the game.
void StartStep() {
    if (stage == Stage::CreateHost) {
        theHost = theStart.createHost();
        if (!theHost) return Stop(1);
        stage = Stage::Boot;
        return;
    }
    if (!theStart.boot(*theHost)) return Stop(1);
    // Added after the game's own frame hooks, so commands see each frame's laid-out UI.
    if (theStart.script)
        theDriver = std::make_unique<ScriptDriver>(*theHost, std::move(*theStart.script),
                                                   ScriptDriver::AtEnd::Quit);
    theStart = {};
    BrowserPage::Attach(*theHost);
    stage = Stage::Play;
}

void Frame() {
    if (stage != Stage::Play) return StartStep();
    FrameSlice::Begin();
    const double start = emscripten_get_now();
    theHost->RunOneFrame();
    BrowserPage::FrameTook(emscripten_get_now() - start);
    if (theHost->quitting()) Stop(0);
}

}  // namespace

int RunInBrowser(BrowserStart start) {
    theStart = std::move(start);
    // 0: at the browser's animation frame rate, which also pauses hidden pages.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

}  // namespace engine
