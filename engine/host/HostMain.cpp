#include "engine/host/HostMain.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Script.h"
#include "engine/host/ScriptDriver.h"
#include "engine/platform/KeyValueStore.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserLoop.h"
#endif

namespace engine {
namespace {

// A full disk may get room while the player waits a moment; no longer than that.
constexpr int kFinalSaveAttempts = 3;
constexpr std::chrono::milliseconds kFinalSavePause{500};

}  // namespace

int RunHostMain(int argc, const char* const* argv, const std::function<bool(Host&)>& boot) {
    const HostOptionsParse parsed = ParseHostOptions(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    // A script with a mistake is refused before anything starts.
    std::optional<Script> script;
    if (!parsed.options.script.empty()) {
        ScriptParse loaded = LoadScript(parsed.options.script);
        if (!loaded.script) {
            std::cerr << "barnstack: " << loaded.error << "\n";
            return 2;
        }
        script = std::move(loaded.script);
    }
    std::unique_ptr<Host> host = Host::Create(parsed.options);
    if (!host) return 1;
    if (!boot(*host)) return 1;
    // Added after the game's own frame hooks, so commands see each frame's laid-out UI.
    std::unique_ptr<ScriptDriver> driver;
    if (script)
        driver =
            std::make_unique<ScriptDriver>(*host, std::move(*script), ScriptDriver::AtEnd::Quit);
#ifdef __EMSCRIPTEN__
    return RunInBrowser(std::move(host), std::move(driver));
#endif
    int exitCode = host->Run();
    if (driver) {
        driver->HostStopped();
        // The failure is in the log already.
        if (driver->failed()) exitCode = 1;
    }
    host->RunAfterQuit();
    // Everything the game wrote while quitting reaches the disk before the program ends, or
    // the program says that it did not.
    KeyValueStore& store = KeyValueStore::Current();
    if (!store.SaveWithRetries(kFinalSaveAttempts, kFinalSavePause)) {
        const std::string message = "progress could not be saved to " + store.Path().string() +
                                    " (" + store.LastWriteFailure() +
                                    "); what was played since the last save is lost";
        Log::Error("STORE: " + message);
        std::cerr << "barnstack: " << message << "\n";
        return 1;
    }
    if (host->restartRequested() && exitCode == 0) {
        host.reset();
        // The same program with the same options, on the save as it was just left.
        execv("/proc/self/exe", const_cast<char* const*>(argv));
        Log::Error(std::string("HOST: cannot start the game again: ") + std::strerror(errno));
    }
    return exitCode;
}

}  // namespace engine
