// The CEO and mission windows: a full refresh of their rows, and a game frame with each open.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/CEOWindow.h"
#include "game/screens/MissionWindow.h"

namespace {

// The started game with every CEO hired at level 2.
struct PoppedUpGame : benchsupport::StartedGame {
    PoppedUpGame() {
        for (const auto& info : game::CEOMgr::Instance().infoList) info->SetLv(2);
    }
};

void BM_CEOWindowRefresh(benchmark::State& state) {
    PoppedUpGame game;
    game::CEOWindow& window = game.Open<game::CEOWindow>();
    for (auto _ : state) window.Refresh();
    state.SetItemsProcessed(state.iterations() * static_cast<long>(window.views().size()));
}
BENCHMARK(BM_CEOWindowRefresh);

void BM_MissionWindowRefreshAll(benchmark::State& state) {
    PoppedUpGame game;
    game::MissionWindow& window = game.Open<game::MissionWindow>();
    for (auto _ : state) window.RefreshAll();
    state.SetItemsProcessed(state.iterations() * static_cast<long>(window.views().size()));
}
BENCHMARK(BM_MissionWindowRefreshAll);

// A frame with the CEO list open (layout and drawing of every row included).
void BM_HeadlessFrameWithCEOWindowOpen(benchmark::State& state) {
    PoppedUpGame game;
    game::CEOWindow& window = game.Open<game::CEOWindow>();
    for (auto _ : state) {
        window.Refresh();  // as a level-up would, so the frame lays the rows out again
        game.host->RunOneFrame();
    }
}
BENCHMARK(BM_HeadlessFrameWithCEOWindowOpen);

}  // namespace
