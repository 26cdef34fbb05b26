#include "engine/host/HostMain.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Recording.h"
#include "engine/host/Script.h"
#include "engine/host/ScriptDriver.h"
#include "engine/host/SessionRecorder.h"
#include "engine/host/SessionReplay.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/QuitSignals.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserLoop.h"
#endif

namespace engine {
namespace {

// A full disk may get room while the player waits a moment; no longer than that.
constexpr int kFinalSaveAttempts = 3;
constexpr std::chrono::milliseconds kFinalSavePause{500};

// A quit signal ends the session at the next frame, through the same quit as the player's.
std::unique_ptr<Host> CreateHost(const HostOptions& options) {
    QuitSignals::Catch();
    std::unique_ptr<Host> host = Host::Create(options);
    if (!host) return host;
    Host& created = *host;
    created.AddFrameHook("quit signals", [&created] {
        if (QuitSignals::Received() && !created.quitting()) created.InjectQuit();
    });
    return host;
}

// --replay FILE: 2 when the recording cannot be read, 1 when the replay ends elsewhere.
int RunReplay(const HostOptions& given, const std::function<bool(Host&)>& boot) {
    Result<Recording> loaded = LoadRecording(given.replay);
    if (!loaded) {
        std::cerr << "barnstack: " << loaded.error().message << "\n";
        return 2;
    }
    if (loaded->game != BARNSTACK_VERSION)
        std::cerr << "barnstack: " << given.replay << " was recorded by barnstack " << loaded->game
                  << " and this is " BARNSTACK_VERSION ": the replay may end elsewhere\n";
    const HostOptions options = SessionReplay::HostOptionsFor(*loaded, given);
    SessionReplay replay(std::move(loaded).value());
    std::unique_ptr<Host> host = CreateHost(options);
    if (!host || !boot(*host)) return 1;
    const ReplayOutcome outcome = replay.Play(*host);
    (outcome.Matches() ? std::cout : std::cerr)
        << "barnstack: " << DescribeReplay(outcome, given.replay);
    return outcome.Matches() ? 0 : 1;
}

// The command line without --record: a game that starts itself again must not write over the
// recording of the session that asked for it.
std::vector<char*> ArgumentsWithoutRecord(int argc, const char* const* argv) {
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--record") {
            ++i;
            continue;
        }
        if (arg.starts_with("--record=")) continue;
        kept.push_back(const_cast<char*>(argv[i]));
    }
    kept.push_back(nullptr);
    return kept;
}

}  // namespace

int RunHostMain(int argc, const char* const* argv, const std::function<bool(Host&)>& boot) {
    const HostOptionsParse parsed = ParseHostOptions(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    if (!parsed.options.replay.empty()) return RunReplay(parsed.options, boot);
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
#ifdef __EMSCRIPTEN__
    return RunInBrowser(
        {[options = parsed.options] { return CreateHost(options); }, boot, std::move(script)});
#endif
    std::unique_ptr<Host> host = CreateHost(parsed.options);
    if (!host) return 1;
    // Before the game boots: the recording seeds the game and keeps the save it opens.
    std::unique_ptr<SessionRecorder> recorder;
    if (!parsed.options.record.empty()) {
        auto started = SessionRecorder::Start(*host, parsed.options.record);
        if (!started) {
            std::cerr << "barnstack: " << started.error().message << "\n";
            return 1;
        }
        recorder = std::move(started).value();
    }
    if (!boot(*host)) return 1;
    // Added after the game's own frame hooks, so commands see each frame's laid-out UI.
    std::unique_ptr<ScriptDriver> driver;
    if (script)
        driver =
            std::make_unique<ScriptDriver>(*host, std::move(*script), ScriptDriver::AtEnd::Quit);
    int exitCode = host->Run();
    if (driver) {
        driver->HostStopped();
        // The failure is in the log already.
        if (driver->failed()) exitCode = 1;
    }
    // The save as the session left it, before a restart's change to it.
    if (recorder && !recorder->Finish()) {
        std::cerr << "barnstack: the recording " << parsed.options.record
                  << " could not be written\n";
        exitCode = 1;
    }
    recorder.reset();
    host->RunAfterQuit();
    // Everything the game wrote while quitting reaches the disk before the program ends, or
    // the program says that it did not.
    KeyValueStore& store = KeyValueStore::Current();
    if (Result<void> saved = store.SaveWithRetries(kFinalSaveAttempts, kFinalSavePause); !saved) {
        const std::string message =
            saved.error().message + "; what was played since the last save is lost";
        Log::Error(message);
        std::cerr << "barnstack: " << message << "\n";
        return 1;
    }
    if (host->restartRequested() && exitCode == 0) {
        host.reset();
        // The same program with the same options, on the save as it was just left.
        execv("/proc/self/exe", ArgumentsWithoutRecord(argc, argv).data());
        Log::Error(std::string("HOST: cannot start the game again: ") + std::strerror(errno));
    }
    return exitCode;
}

}  // namespace engine
