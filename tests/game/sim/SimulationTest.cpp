/*
 * Lets bots play the headless game for minutes or hours of game time, then checks the stored
 * state, the event log and the summary. Each run keeps one order: seed the random numbers, create
 * the game, set the clock, reach the main screen, build the Simulation on the game's host, and
 * only then call Run, which takes hours. Seed and start time are the same throughout, so two runs
 * can differ only by strategy or options.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/sim/Simulation.h"
#include "tests/support/GameHarness.h"

namespace {

using game::sim::Simulation;
using game::sim::Strategy;

// Game time at the start of every run here; elapsed time is also measured against it.
constexpr double kStart = 1767225600.0;

// Copies the whole store into a sorted map, so that two runs can be compared with one equality
// whatever order the store lists its keys in. Each Get is dereferenced directly because its key
// has just come from Keys().
std::map<std::string, engine::StoreValue> StoredState() {
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    std::map<std::string, engine::StoreValue> state;
    for (const std::string& key : store.Keys()) state.emplace(key, *store.Get(key));
    return state;
}

std::map<std::string, engine::StoreValue> PlayMinutes(Strategy strategy, double minutes,
                                                      game::sim::SimulationOptions options = {}) {
    // Seeded before the game exists, so that random draws made during start-up repeat as well.
    engine::Random::Seed(7);
    testsupport::HeadlessGame game;
    engine::Clock::SetUnixSeconds(kStart);
    EXPECT_TRUE(game.RunUntilMain());
    Simulation simulation(game.host(), strategy, nullptr, options);
    simulation.Run(minutes / 60.0);
    // The state is copied while the game is still alive; the game is torn down only after the
    // return value has been built.
    return StoredState();
}

TEST(Simulation, TheSameSeedEndsInTheSameStoredState) {
    const auto first = PlayMinutes(Strategy::Attentive, 5);
    const auto second = PlayMinutes(Strategy::Attentive, 5);
    // Two empty states would be equal too, so this keeps the comparison from passing on nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// The simulator leaves the UI's layout and draw list out; every frame still runs at 60 Hz.
// The adverts strategy opens windows and presses their buttons, which layout could move.
TEST(Simulation, LeavingTheUiFrameOutEndsInTheSameStoredState) {
    for (Strategy strategy : {Strategy::Attentive, Strategy::Adverts}) {
        SCOPED_TRACE(std::string(game::sim::StrategyName(strategy)));
        const auto withoutUi = PlayMinutes(strategy, 5);
        const auto withUi = PlayMinutes(strategy, 5, {.withUi = true});
        EXPECT_EQ(withoutUi, withUi);
    }
}

// Missions, CEOs and gifts for both; adverts, and with them prestige, only for one.
TEST(Simulation, OnlyTheAdvertsStrategyWatchesAdvertsAndPrestiges) {
    struct Case {
        Strategy strategy;
        bool adverts;
    };
    for (const Case& c : {Case{Strategy::Attentive, false}, Case{Strategy::Adverts, true}}) {
        SCOPED_TRACE(std::string(game::sim::StrategyName(c.strategy)));
        engine::Random::Seed(7);
        testsupport::HeadlessGame game;
        engine::Clock::SetUnixSeconds(kStart);
        ASSERT_TRUE(game.RunUntilMain());
        std::ostringstream csv;
        game::sim::PacingCsv pacing(csv, "run");
        Simulation simulation(game.host(), c.strategy, &pacing);
        // Eight minutes of play; Run counts in hours.
        simulation.Run(8.0 / 60.0);

        const game::sim::Summary& summary = simulation.summary();
        EXPECT_NE(csv.str().find(",mission for "), std::string::npos);
        EXPECT_NE(csv.str().find(",CEO hired for "), std::string::npos);
        EXPECT_NE(csv.str().find(",gift"), std::string::npos);
        EXPECT_GE(summary.ceoLevels, 1);
        // Comparing with the flag tests both directions: the adverts strategy must have watched at
        // least one, the attentive one none at all.
        EXPECT_EQ(summary.rewardedAdverts > 0, c.adverts);
        EXPECT_EQ(summary.prestiges > 0, c.adverts) << "the game prestiges only after an advert";
        EXPECT_EQ(summary.firstPrestige.has_value(), c.adverts);
    }
}

TEST(Simulation, AttentiveBuysOnlyWhatItCanPayAndLogsEachPurchase) {
    engine::Random::Seed(7);
    testsupport::HeadlessGame game;
    engine::Clock::SetUnixSeconds(kStart);
    ASSERT_TRUE(game.RunUntilMain());
    std::ostringstream csv;
    game::sim::PacingCsv pacing(csv, "attentive");
    Simulation simulation(game.host(), Strategy::Attentive, &pacing);
    simulation.Run(5.0 / 60.0);

    // Floor 2 needs the third animal: it is bought with the merge that uses it.
    EXPECT_EQ(simulation.summary().floorOpened.size(), 2u);
    EXPECT_NE(csv.str().find(",animal 3 + merge 1_3 floor 2,"), std::string::npos);
    // A balance below zero would mean the bot had spent more than it held.
    EXPECT_GE(game::CurrencyMgr::Instance().Gold(), 0.0);
    // The game clock must advance with the simulated time: after five minutes both stand about 300
    // s past the start, within one second.
    EXPECT_NEAR(engine::Clock::NowUnixSeconds() - kStart, simulation.elapsed(), 1.0);
}

TEST(Simulation, IdleCollectsTheCappedOfflineEarningsOnEachReturn) {
    engine::Random::Seed(7);
    testsupport::HeadlessGame game;
    engine::Clock::SetUnixSeconds(kStart);
    ASSERT_TRUE(game.RunUntilMain());
    Simulation simulation(game.host(), Strategy::Idle, nullptr, {.sessionMinutes = 5});
    simulation.Run(5.0 / 60.0);  // the first session
    // Read after the first session and before the absence, since this income per second is what
    // the time away is paid at. It also scales the tolerance below, which is four seconds of
    // income.
    const double income =
        game::FactoryMgr::Instance().GetFacotryInfoFromID(1)->FloorsPerSecondIncome;
    const game::OfflineMgr& offline = game::OfflineMgr::Instance();
    // Eight hours and one second, that is 28801 s, which reaches just into the second session, so
    // exactly one return is counted.
    simulation.Run(8.0 + 1.0 / 3600.0);  // away until the second session begins

    EXPECT_GE(simulation.elapsed(), 8.0 * 3600.0);
    EXPECT_EQ(simulation.summary().returns, 1);
    EXPECT_LT(simulation.summary().longestWait, 3600.0) << "the absence counted as a wait";
    // The window pays the full income for the capped time; the return frames may pay a cycle.
    EXPECT_NEAR(simulation.summary().offlineEarnings, income * offline.maxOffTime, income * 4.0);
}

}  // namespace
