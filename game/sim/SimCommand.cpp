/*
 * Runs a simulation from the command line: it reads the options, makes the output folder, starts
 * the game without a display, plays the asked hours and writes the results. Parse reports a bad
 * option itself and returns nothing, which ends the command before anything is created. The random
 * seed and the clock are set before the host exists, so start-up already runs on them. The exit
 * code is 2 for bad arguments, 1 for a failure later on and 0 for success.
 */
#include "game/sim/SimCommand.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Clock.h"
#include "engine/core/FloatChars.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "game/app/BattleMgr.h"
#include "game/app/Boot.h"
#include "game/sim/Simulation.h"

namespace game::sim {
namespace {

// A fixed start, so that a seed repeats a run exactly (2026-01-01 00:00 UTC).
constexpr double kStartUnixSeconds = 1767225600.0;
// How many frames the game may take to reach its playing state before the command gives up.
constexpr int kStartUpFrames = 600;

struct SimArgs {
    double hours = 0.0;
    Strategy strategy = Strategy::Attentive;
    std::filesystem::path out;
    std::uint32_t seed = 1;
    std::string assets;
};

// Succeeds only if the number fills the whole text, so "12h" fails. For the unsigned seed a minus
// sign fails too.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>) {
        read = engine::FromChars(text.data(), end, value);
    } else {
        read = std::from_chars(text.data(), end, value);
    }
    return read.ec == std::errc() && read.ptr == end;
}

std::optional<SimArgs> Parse(int argc, const char* const* argv) {
    SimArgs args;
    bool haveHours = false;
    // Options come in pairs: the body steps past the value, and the loop then goes on to the next
    // name. An option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "barnstack: " << name << " needs a value\n";
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (name == "--simulate") {
            // Zero, negative and unreadable hours are all refused here, as is a NaN, which is not
            // greater than zero.
            haveHours = ParseNumber(value, args.hours) && args.hours > 0.0;
            if (!haveHours) {
                std::cerr << "barnstack: --simulate wants a positive number of hours, not '"
                          << value << "'\n";
                return std::nullopt;
            }
        } else if (name == "--strategy") {
            std::optional<Strategy> strategy = StrategyFromName(value);
            if (!strategy) {
                std::cerr << "barnstack: unknown strategy '" << value
                          << "' (attentive, adverts or idle)\n";
                return std::nullopt;
            }
            args.strategy = *strategy;
        } else if (name == "--out") {
            args.out = std::string(value);
        } else if (name == "--seed") {
            if (!ParseNumber(value, args.seed)) {
                std::cerr << "barnstack: --seed wants a whole number, not '" << value << "'\n";
                return std::nullopt;
            }
        } else if (name == "--assets") {
            args.assets = std::string(value);
        } else {
            std::cerr << "barnstack: " << name << " is not an option of --simulate\n";
            return std::nullopt;
        }
    }
    // Hours and the output folder are required; strategy, seed and assets have defaults.
    if (!haveHours || args.out.empty()) {
        std::cerr << "barnstack: usage: barnstack --simulate HOURS --strategy NAME --out DIR "
                     "[--seed N] [--assets DIR]\n";
        return std::nullopt;
    }
    return args;
}

}  // namespace

bool IsSimulateCommand(int argc, const char* const* argv) {
    // Looks at every argument after the program name, so the option need not come first.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--simulate") return true;
    return false;
}

int RunSimulateCommand(int argc, const char* const* argv) {
    const std::optional<SimArgs> args = Parse(argc, argv);
    if (!args) return 2;
    std::error_code error;
    // With the error code passed in, a failure is reported below instead of thrown.
    std::filesystem::create_directories(args->out, error);
    // Opened before the game starts, so an unwritable folder is noticed before a long run.
    std::ofstream csv(args->out / "pacing.csv");
    if (error || !csv) {
        std::cerr << "barnstack: cannot write to " << args->out.string() << "\n";
        return 1;
    }

    engine::HostOptions options;
    options.headless = true;
    options.memorySave = true;
    options.drawRate = 0.0f;
    options.assets = args->assets;
    engine::Random::Seed(args->seed);
    engine::Clock::SetUnixSeconds(kStartUnixSeconds);
    std::unique_ptr<engine::Host> host = engine::Host::Create(options);
    if (!host || !Boot(*host)) return 1;
    // Stops at the playing state or at the frame limit; the check below tells the two apart.
    for (int frame = 0; frame < kStartUpFrames && BattleMgr::Instance().state != BattleState::Game;
         ++frame)
        host->RunOneFrame();
    if (BattleMgr::Instance().state != BattleState::Game) {
        std::cerr << "barnstack: the game did not start\n";
        return 1;
    }

    // The writer keeps a reference to the stream and the simulation a pointer to the writer, so
    // both must outlive the simulation. Locals go in reverse order, which also lets the simulation
    // take its hook off a host that still exists.
    PacingCsv pacing(csv, std::string(StrategyName(args->strategy)));
    Simulation simulation(*host, args->strategy, &pacing);
    simulation.Run(args->hours);
    std::ofstream summary(args->out / "summary.txt");
    simulation.summary().Write(summary);
    simulation.summary().Write(std::cout);
    // A stream that has already failed a write counts as false, so incomplete results do not end
    // with 0.
    return summary && csv ? 0 : 1;
}

}  // namespace game::sim
