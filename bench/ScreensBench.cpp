#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/UiDefaultResources.h"
#include "game/app/BattleMgr.h"
#include "game/app/Boot.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/screens/FactoryViewMgr.h"

namespace {

// A started game, headless, with texts and sprites laid out as in a window and all ten floors
// of the first factory on screen.
std::unique_ptr<engine::Host> MainScreenWithTenFloors() {
    engine::Log::SetEchoToStderr(false);
    engine::KeyValueStore::SetCurrent(engine::KeyValueStore::OpenInMemory());
    engine::UiDefaultResources::Install();
    engine::HostOptions options;
    options.headless = true;
    std::unique_ptr<engine::Host> host = engine::Host::Create(options);
    game::StartGame(*host);
    while (game::BattleMgr::Instance().state != game::BattleState::Game) host->RunOneFrame();
    const char* pairs[] = {"1_2", "1_3", "2_3", "1_4", "2_4", "3_4", "1_5", "2_5", "3_5", "4_5"};
    for (const char* pair : pairs) game::FactoryMgr::Instance().FloorUnlock(pair, true);
    host->RunFrames(2);
    return host;
}

}  // namespace

// One frame of play with the main screen: ten floors producing, their earn numbers rising,
// the UI laid out and drawn into the draw list.
static void BM_MainScreenFrame(benchmark::State& state) {
    std::unique_ptr<engine::Host> host = MainScreenWithTenFloors();
    for (auto _ : state) host->RunOneFrame();
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_MainScreenFrame);

// A cash change reaching every row's upgrade button, the merge badge and the top counters.
static void BM_GoldChangeOnTheMainScreen(benchmark::State& state) {
    std::unique_ptr<engine::Host> host = MainScreenWithTenFloors();
    double gold = 1000.0;
    for (auto _ : state) {
        game::CurrencyMgr::Instance().SetGold(gold);
        gold = gold == 1000.0 ? 1e9 : 1000.0;
    }
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_GoldChangeOnTheMainScreen);

// The refresh every floor row gets after an upgrade.
static void BM_RefreshTenFloorRows(benchmark::State& state) {
    std::unique_ptr<engine::Host> host = MainScreenWithTenFloors();
    game::FactoryView* view = game::FactoryViewMgr::Instance().currentFactoryView;
    for (auto _ : state) view->RefreshFloor();
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_RefreshTenFloorRows);
