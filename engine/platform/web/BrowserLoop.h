#pragma once
// The browser owns the frame loop: it calls us once per animation frame and must get control
// back after each one, so the host's own loop cannot run there.
#include <memory>

namespace engine {

class Host;
class ScriptDriver;

// Takes the host (and the script's driver, if any) and has the browser run its frames; returns
// at once, the page keeps running. When the game quits, the page's Module.onGameExit(code) is
// called after the final save.
int RunInBrowser(std::unique_ptr<Host> host, std::unique_ptr<ScriptDriver> driver);

}  // namespace engine
