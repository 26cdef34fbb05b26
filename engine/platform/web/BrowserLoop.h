#pragma once
// The browser owns the frame loop: it calls us once per animation frame and must get control
// back after each one, so the host's own loop cannot run there.
#include <functional>
#include <memory>
#include <optional>

#include "engine/host/Script.h"

namespace engine {

class Host;

// The start's steps, each run in a frame of its own so that the page paints (and a phone's
// slow CPU answers) between them.
struct BrowserStart {
    std::function<std::unique_ptr<Host>()> createHost;  // nullptr when there is no window
    std::function<bool(Host&)> boot;                    // false when the game cannot start
    std::optional<Script> script;                       // played from after boot's frame hooks
};

// Has the browser run the start and then the frames; returns at once, the page keeps running.
// When the game quits, or cannot start (exit code 1), the page's Module.onGameExit(code) is
// called after the final save.
int RunInBrowser(BrowserStart start);

}  // namespace engine
