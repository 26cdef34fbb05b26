// Per-frame cost of the economy on the shipped tables with every floor of the first world open.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiLayout.h"
#include "game/app/BattleMgr.h"
#include "game/app/Boot.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Singleton.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/refdata/records/RefFloor.h"

namespace {

using game::FactoryMgr;

// Fresh managers on a fresh in-memory save whose first world has every floor at `level`.
void StartFirstWorld(int level) {
    engine::Log::SetEchoToStderr(false);
    game::SingletonRegistry::ResetAllForTests();
    engine::KeyValueStore::ResetCurrentForTests();
    engine::Time::Reset();
    benchsupport::LoadShippedTablesOnce();
    for (const auto& [floorId, row] : game::RefFloor::cacheMap)
        game::LocalSave::SetInt(game::SaveKeys::Floor("FLOOR_LEVEL", floorId, row.Factory), level);
    game::CurrencyMgr::Instance().Init();
    FactoryMgr::Instance().Init();
}

int OpenFloors() {
    int floors = 0;
    for (const auto& [factoryId, factory] : FactoryMgr::Instance().FactoryDic())
        floors += static_cast<int>(factory->FloorDic().size());
    return floors;
}

// FactoryMgr.Update at 60 frames a second: a pass over 30 floors, a payment now and then.
void BM_FactoryMgrUpdate(benchmark::State& state) {
    StartFirstWorld(10);
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        FactoryMgr::Instance().Update();
    }
    state.SetItemsProcessed(state.iterations() * OpenFloors());
    state.counters["gold"] = game::CurrencyMgr::Instance().Gold();
}
BENCHMARK(BM_FactoryMgrUpdate);

// The worst frame: every floor completes its cycle and pays (cash stored, messages sent).
void BM_FactoryMgrUpdateEveryFloorPays(benchmark::State& state) {
    StartFirstWorld(10);
    for (auto _ : state) {
        engine::Time::Advance(2.0f);
        FactoryMgr::Instance().Update();
    }
    state.SetItemsProcessed(state.iterations() * OpenFloors());
}
BENCHMARK(BM_FactoryMgrUpdateEveryFloorPays);

// A whole headless frame of the game after the real start-up, the first world producing.
void BM_HeadlessGameFrameWithEconomy(benchmark::State& state) {
    benchsupport::StartedGame started([] {
        benchsupport::LoadShippedTablesOnce();
        for (const auto& [floorId, row] : game::RefFloor::cacheMap)
            game::LocalSave::SetInt(game::SaveKeys::Floor("FLOOR_LEVEL", floorId, row.Factory), 10);
    });
    const std::uint64_t passes = engine::UiLayout::Passes();
    for (auto _ : state) started.host->RunOneFrame();
    state.counters["income_per_s"] = FactoryMgr::Instance().FactorysPerSecondIncome;
    state.counters["layouts_per_frame"] = static_cast<double>(engine::UiLayout::Passes() - passes) /
                                          static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessGameFrameWithEconomy);

}  // namespace
