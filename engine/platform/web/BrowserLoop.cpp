#include "engine/platform/web/BrowserLoop.h"

#include <emscripten.h>

#include "engine/host/Host.h"
#include "engine/host/ScriptDriver.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/web/BrowserPage.h"

namespace engine {
namespace {

// Alive as long as the page: main() has returned by the time the frames run.
std::unique_ptr<Host> theHost;
std::unique_ptr<ScriptDriver> theDriver;

void Stop() {
    emscripten_cancel_main_loop();
    int exitCode = 0;
    if (theDriver) {
        theDriver->HostStopped();
        if (theDriver->failed()) exitCode = 1;
    }
    // A failure is logged by the store; the page has nothing more to tell.
    (void)KeyValueStore::Current().Save();
    theDriver.reset();
    theHost.reset();
    BrowserPage::GameExited(exitCode);
}

void Frame() {
    const double start = emscripten_get_now();
    theHost->RunOneFrame();
    BrowserPage::FrameTook(emscripten_get_now() - start);
    if (theHost->quitting()) Stop();
}

}  // namespace

int RunInBrowser(std::unique_ptr<Host> host, std::unique_ptr<ScriptDriver> driver) {
    theHost = std::move(host);
    theDriver = std::move(driver);
    BrowserPage::Attach(*theHost);
    // 0: at the browser's animation frame rate, which also pauses hidden pages.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

}  // namespace engine
