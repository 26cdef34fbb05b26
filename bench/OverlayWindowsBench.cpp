// The merge window: a pick and un-pick of two animals (preview, merge buttons and the "Max"
// marks over every panel), and the rebinding of every panel after an animal was bought.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/app/BattleMgr.h"
#include "game/app/Boot.h"
#include "game/app/Singleton.h"
#include "game/screens/FusionPanel.h"
#include "game/screens/FusionWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

// The real start-up, headless, on an in-memory save, with the merge window open.
class MergeWindowGame {
public:
    MergeWindowGame() {
        engine::Log::SetEchoToStderr(false);
        game::SingletonRegistry::ResetAllForTests();
        engine::KeyValueStore::SetCurrent(engine::KeyValueStore::OpenInMemory());
        engine::HostOptions options;
        options.headless = true;
        host = engine::Host::Create(options);
        game::StartGame(*host);
        while (game::BattleMgr::Instance().state != game::BattleState::Game) host->RunOneFrame();
        game::WindowMgr::Instance().OpenWindow<game::FusionWindow>();
        host->RunFrames(30);  // past the opening animation
        window = game::FusionWindow::Instance();
    }
    ~MergeWindowGame() {
        host.reset();
        engine::Scene::ResetForTests();
        engine::RoutineRunner::Main().StopAll();
        engine::Time::Reset();
        game::SingletonRegistry::ResetAllForTests();
        engine::Log::SetEchoToStderr(true);
    }

    std::unique_ptr<engine::Host> host;
    game::FusionWindow* window = nullptr;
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
