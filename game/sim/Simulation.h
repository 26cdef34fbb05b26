#pragma once
// Plays the real game, started headless, with a bot for a player. The game runs its own 60 Hz
// frames: a floor's cycle drops the time left over when it pays, so larger steps would pay
// differently and are not taken.
#include <optional>
#include <string_view>

#include "game/sim/Bonuses.h"
#include "game/sim/Bot.h"
#include "game/sim/PacingCsv.h"
#include "game/sim/Summary.h"

namespace engine {
class Host;
}

namespace game::sim {

enum class Strategy {
    Attentive,  // plays without a break, and never watches an advert
    Idle,       // three half-hour sessions a day; the clock moves on between them
    Adverts,    // as attentive, and takes every advert bonus, prestiges included
};

std::optional<Strategy> StrategyFromName(std::string_view name);
std::string_view StrategyName(Strategy strategy);

struct SimulationOptions {
    // Nothing is drawn, so the UI's layout and draw list are left out by default: they decide
    // only what a frame would show (a test holds the stored state equal either way).
    bool withUi = false;
    double sessionMinutes = 30.0;  // the idle player's visits
};

class Simulation {
public:
    // The host has booted the game; the clock is pinned and moves with the frames from here on.
    Simulation(engine::Host& host, Strategy strategy, PacingCsv* pacing,
               SimulationOptions options = {});
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Plays until this much time has passed since the start (absences included); a later call
    // carries on.
    void Run(double hours);
    const Summary& summary() const { return summary_; }
    double elapsed() const { return elapsed_; }

private:
    void PlaySeconds(double seconds);
    void Away(double seconds);
    void CollectOfflineWindow();
    void Buy();
    void Note();
    void NoteWait();

    engine::Host& host_;
    Strategy strategy_;
    double sessionSeconds_;
    PacingCsv* pacing_;
    Bot bot_;
    Bonuses bonuses_;
    Summary summary_;
    double elapsed_ = 0.0;
    double lastPurchase_ = 0.0;
    double nextSample_ = 0.0;
};

}  // namespace game::sim
