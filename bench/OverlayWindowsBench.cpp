// The merge window: a pick and un-pick of two animals (preview, merge buttons and the "Max"
// marks over every panel), and the rebinding of every panel after an animal was bought.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "game/screens/FusionPanel.h"
#include "game/screens/FusionWindow.h"

namespace {

// The started game with the merge window open.
struct MergeWindowGame : benchsupport::StartedGame {
    game::FusionWindow* window = &Open<game::FusionWindow>();
};

void BM_FusionWindowPickPair(benchmark::State& state) {
    MergeWindowGame game;
    game::FusionPanel* first = game.window->fusionList[0].get();
    game::FusionPanel* second = game.window->fusionList[1].get();
    for (auto _ : state) {
        game.window->OnFusionClick(first);
        game.window->OnFusionClick(second);
        game.window->OnFusionReClick(second);
        game.window->OnFusionReClick(first);
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_FusionWindowPickPair);

void BM_FusionWindowRebindAfterPurchase(benchmark::State& state) {
    MergeWindowGame game;
    for (auto _ : state) game.window->FusionUnlock("2");
    state.SetItemsProcessed(state.iterations() * static_cast<long>(game.window->fusionList.size()));
}
BENCHMARK(BM_FusionWindowRebindAfterPurchase);

}  // namespace
