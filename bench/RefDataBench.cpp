/*
 * Measures the design-table loader at three depths: the full start-up load from disk, cutting text
 * into rows, and cutting plus filling records. The last two work on generated floor text, so their
 * row count can be far larger than a real table's and no disk access is timed. The record maps are
 * static and shared by the process, so the loading benchmarks empty them at the start of each
 * pass.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/RefDataMgr.h"
#include "game/refdata/RefTables.h"

namespace {

using namespace game;

void ClearAllTables() {
    RefTables::ForEach([]<typename R>() { R::cacheMap.clear(); });
}

// A floor table of `rows` rows, every column filled the way the shipped one is.
std::string FloorTableText(int rows) {
    std::string text =
        "floor id\tfactory\tprice\tunlock\tkind\tproduct\ttip\n"
        "FloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tTipModel\n";
    // Ten floors go to a factory and products count 1 to 10 within it: id 11 gives factory 2,
    // price 77, unlock 55 and product 1.
    for (int id = 1; id <= rows; ++id)
        text += std::to_string(id) + "\t" + std::to_string((id - 1) / 10 + 1) + "\t" +
                std::to_string(id * 7) + "\t" + std::to_string(id * 5) + "\tSheep\t" +
                std::to_string((id - 1) % 10 + 1) + "\t0\n";
    return text;
}

// The start-up load: all fourteen shipped tables from disk into their record maps.
void BM_LoadShippedTables(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    if (!engine::AssetRoot::SetFolder(BARNSTACK_SOURCE_ASSETS)) std::abort();
    for (auto _ : state) {
        // Clearing is inside the timing, but without it later passes would load into maps that are
        // already filled.
        ClearAllTables();
        engine::RoutineRunner runner;
        engine::RoutineHandle init = runner.Start(RefDataMgr::Instance().Init(runner), "Init");
        // The load is a routine that may take several steps, so a pass ends only when the runner
        // reports it finished.
        while (runner.IsRunning(init)) {
            engine::Time::Advance(1.0f / 60.0f);
            runner.Step();
        }
    }
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMicrosecond);

// Cutting a large table into rows.
void BM_CutLargeTable(benchmark::State& state) {
    // The text is built once, outside the loop, so only the cutting is timed.
    const std::string text = FloorTableText(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(D2TableMgr::LoadTableByText("floor", text, 2, 3));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CutLargeTable)->Arg(100000)->Unit(benchmark::kMillisecond);

// Cutting a large table and making every row a record.
void BM_LoadLargeTableIntoRecords(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const std::string text = FloorTableText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // From the second pass on this also frees the previous pass's records, and that cost is
        // part of the result.
        RefFloor::cacheMap.clear();
        ParsedTable table = D2TableMgr::LoadTableByText("floor", text, 2, 3);
        D2TableMgr::LoadByTable(RefFloor::cacheMap, table);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LoadLargeTableIntoRecords)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
