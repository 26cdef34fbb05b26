#include "engine/host/HostOptions.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace engine {

HostOptionsParse ParseHostOptions(int argc, const char* const* argv, std::ostream& out,
                                  std::ostream& err) {
    HostOptionsParse result;
    HostOptions& o = result.options;

    CLI::App app{"Barnstack: an idle animal-factory merge game", "barnstack"};
    app.set_version_flag("--version", "barnstack " BARNSTACK_VERSION);
    app.add_flag("--headless", o.headless, "Run without a window or display");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::Range(1L, 1000000000L));
    app.add_option("--seconds", o.seconds, "Stop after S seconds of game time")
        ->check(CLI::Range(0.001, 1e9));
    app.add_option("--dt", o.dt, "Fixed frame time in seconds (headless default 1/60)")
        ->check(CLI::Range(1e-4, 10.0));
    app.add_option("--speed", o.speed, "Game time scale")->check(CLI::Range(0.0, 1000.0));
    auto* save = app.add_option("--save", o.save, "Save file of the key-value store");
    app.add_flag("--memory-save", o.memorySave, "Keep the save in memory only")->excludes(save);
    app.add_option("--assets", o.assets, "Asset root folder")->check(CLI::ExistingDirectory);
    app.add_option("--log", o.log, "Also write the log to this file");
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(1, 16384));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(1, 16384));
    app.add_option("--script", o.script, "Replay the input actions of this file")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame on exit");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {  // --help, --version
        result.exitCode = app.exit(done, out, err);
    } catch (const CLI::ParseError& error) {
        app.exit(error, out, err);
        result.exitCode = 2;
    }
    return result;
}

}  // namespace engine
