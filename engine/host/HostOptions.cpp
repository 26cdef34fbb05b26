#include "engine/host/HostOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <ostream>

namespace engine {
namespace {

// NaN passes every range check, and an infinite limit is never reached.
const CLI::Validator kFinite(
    [](std::string& value) {
        double number = 0.0;
        if (CLI::detail::lexical_cast(value, number) && !std::isfinite(number))
            return std::string("must be a finite number");
        return std::string();
    },
    "FINITE");

// An empty file name would fall back to the default file, which may be the player's own.
const CLI::Validator kNonEmpty(
    [](std::string& value) { return value.empty() ? std::string("must not be empty") : ""; },
    "NONEMPTY");

// The log would otherwise create the folders of a mistyped path.
const CLI::Validator kInExistingFolder(
    [](std::string& value) {
        const std::filesystem::path folder = std::filesystem::path(value).parent_path();
        std::error_code ec;
        if (folder.empty() || std::filesystem::is_directory(folder, ec)) return std::string();
        return "the folder " + folder.string() + " does not exist";
    },
    "IN EXISTING FOLDER");

// A run limited by game time must reach it: as many frames as --frames allows at most.
constexpr double kMaxFrames = 1e9;

}  // namespace

HostOptionsParse ParseHostOptions(int argc, const char* const* argv, std::ostream& out,
                                  std::ostream& err) {
    HostOptionsParse result;
    HostOptions& o = result.options;

    CLI::App app{"Barnstack: an idle animal-factory merge game", "barnstack"};
    app.set_version_flag("--version", "barnstack " BARNSTACK_VERSION);
    app.add_flag("--headless", o.headless, "Run without a window or display");
    app.add_option("--frames", o.frames, "Stop after N frames")
        ->check(CLI::Range(1L, static_cast<long>(kMaxFrames)));
    app.add_option("--seconds", o.seconds, "Stop after S seconds of game time")
        ->check(kFinite & CLI::Range(0.001, 1e9));
    app.add_option("--dt", o.dt, "Fixed frame time in seconds (headless default 1/60)")
        ->check(kFinite & CLI::Range(1e-4, 10.0));
    auto* speed = app.add_option("--speed", o.speed, "Game time scale")
                      ->check(kFinite & CLI::Range(0.0, 1000.0));
    auto* save =
        app.add_option("--save", o.save, "Save file of the key-value store")->check(kNonEmpty);
    auto* memorySave =
        app.add_flag("--memory-save", o.memorySave, "Keep the save in memory only")->excludes(save);
    app.add_flag("--restore-backup", o.restoreBackup,
                 "Replace the save by its newest good backup (the save is kept, renamed)")
        ->excludes(memorySave);
    app.add_option("--assets", o.assets, "Asset root folder")->check(CLI::ExistingDirectory);
    app.add_option("--log", o.log, "Also write the log to this file")
        ->check(kNonEmpty & kInExistingFolder);
    auto* width =
        app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(1, 16384));
    auto* height = app.add_option("--height", o.height, "Window height in pixels")
                       ->check(CLI::Range(1, 16384));
    auto* script = app.add_option("--script", o.script, "Replay the input actions of this file")
                       ->check(CLI::ExistingFile);
    auto* screenshot =
        app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame on exit")
            ->check(kNonEmpty);

    auto* exportSave =
        app.add_option("--export-save", o.exportSave, "Write the save as text to FILE and end")
            ->check(kNonEmpty);
    auto* importSave =
        app.add_option(
               "--import-save", o.importSave,
               "Check the save text in FILE, keep the current save beside it, use it, and end")
            ->check(CLI::ExistingFile)
            ->excludes(exportSave);
    // A script's own actions are not input from outside: it is a replay of its own.
    auto* record = app.add_option("--record", o.record,
                                  "Write the seed, the starting save and every input to FILE")
                       ->check(kNonEmpty & kInExistingFolder)
                       ->excludes(script)
                       ->excludes(exportSave)
                       ->excludes(importSave);
    // The recording says how the game ran; the replay's own options could only differ.
    app.add_option("--replay", o.replay,
                   "Play the session recorded in FILE headless and compare the save it ends with")
        ->check(kNonEmpty)
        ->excludes(record)
        ->excludes(script)
        ->excludes(save)
        ->excludes(memorySave)
        ->excludes(exportSave)
        ->excludes(importSave)
        ->excludes(screenshot)
        ->excludes(width)
        ->excludes(height)
        ->excludes(speed)
        ->excludes(app.get_option("--frames"))
        ->excludes(app.get_option("--seconds"))
        ->excludes(app.get_option("--dt"))
        ->excludes(app.get_option("--restore-backup"));

    try {
        app.parse(argc, argv);
        const double framesNeeded =
            o.seconds ? *o.seconds / (static_cast<double>(o.speed) * o.FixedFrameSeconds()) : 0.0;
        if (o.seconds && !(framesNeeded <= kMaxFrames))
            throw CLI::ValidationError(speed->get_name(),
                                       "with --seconds it must be high enough for game time to "
                                       "reach the limit within 1e9 frames");
        o.sizeGiven = width->count() > 0 || height->count() > 0;
        if (!o.record.empty()) {
            // Fixed frame steps, as a headless replay takes them, in a window of a set size
            // that is not remembered in the save.
            o.dt = o.FixedFrameSeconds();
            o.sizeGiven = true;
        }
        if (!o.replay.empty()) o.headless = true;
    } catch (const CLI::Success& done) {  // --help, --version
        result.exitCode = app.exit(done, out, err);
    } catch (const CLI::ParseError& error) {
        app.exit(error, out, err);
        result.exitCode = 2;
    }
    return result;
}

}  // namespace engine
