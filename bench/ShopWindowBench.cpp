// The shop window: a refresh of its rows, and a game frame with it open.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "game/screens/ShopWindow.h"

namespace {

using benchsupport::StartedGame;

void BM_ShopWindowRefresh(benchmark::State& state) {
    StartedGame game;
    game::ShopWindow& window = game.Open<game::ShopWindow>();
    for (auto _ : state) window.OnPreOpen();
    state.SetItemsProcessed(state.iterations() *
                            static_cast<long>(window.timeWarpGroup()->views().size() +
                                              window.boostGroup()->views().size()));
}
BENCHMARK(BM_ShopWindowRefresh);

// A frame with the shop open (layout and drawing of every row included).
void BM_HeadlessFrameWithShopOpen(benchmark::State& state) {
    StartedGame game;
    game.Open<game::ShopWindow>();
    for (auto _ : state) game.host->RunOneFrame();
}
BENCHMARK(BM_HeadlessFrameWithShopOpen);

}  // namespace
