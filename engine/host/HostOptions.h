#pragma once
// The command line of the game: how the host runs (window or headless, frame time, limits)
// and where the other parts find their files.
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

struct HostOptions {
    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop once this much game time (scaled) has passed
    std::optional<float> dt;        // fixed frame time; headless runs 1/60 s when unset
    float speed = 1.0f;             // Time::timeScale
    std::string save;               // key-value store file; empty: the default location
    bool memorySave = false;        // a store that lives in memory only
    bool restoreBackup = false;     // put the save's newest good backup in place first
    std::string assets;             // asset root; empty: the built-in default
    std::string log;                // also log to this file
    int width = 540;                // window size in pixels, portrait
    int height = 960;
    bool sizeGiven = false;  // --width or --height: the window neither fits nor remembers
    std::string script;      // input actions to replay
    std::string screenshot;  // PNG written on exit
    std::string exportSave;  // write the save as text to this file, then end
    std::string importSave;  // replace the save by the text of this file, then end
    std::string record;      // write the session's seed, start and input to this file
    std::string replay;      // play this recorded session headless and compare its end
    // Most draws per second of frame time while no input arrives (a frame with input draws at
    // once); the simulation still runs every frame. 0 never draws.
    float drawRate = 30.0f;
    // Seconds of frames without input before the screen rests (ScreenRest); unset: a few
    // seconds in a window, never headless (tests set it).
    std::optional<double> restAfter;

    // The frame time the host advances the clock by when it does not measure it.
    float FixedFrameSeconds() const { return dt.value_or(1.0f / 60.0f); }
};

struct HostOptionsParse {
    HostOptions options;
    // Set when the program should end now: 0 after --help or --version, 2 for bad options.
    std::optional<int> exitCode;
};

// Parses argv. Help and version go to `out`, errors (with a hint to --help) to `err`.
HostOptionsParse ParseHostOptions(int argc, const char* const* argv, std::ostream& out,
                                  std::ostream& err);

}  // namespace engine
