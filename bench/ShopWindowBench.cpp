// The shop window: a refresh of its rows, and a game frame with it open.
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
#include "game/screens/ShopWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

// The real start-up, headless, on an in-memory save.
class StartedGame {
public:
    StartedGame() {
        engine::Log::SetEchoToStderr(false);
        game::SingletonRegistry::ResetAllForTests();
        engine::KeyValueStore::SetCurrent(engine::KeyValueStore::OpenInMemory());
        engine::HostOptions options;
        options.headless = true;
        host = engine::Host::Create(options);
        game::StartGame(*host);
        while (game::BattleMgr::Instance().state != game::BattleState::Game) host->RunOneFrame();
    }
    ~StartedGame() {
        host.reset();
        engine::Scene::ResetForTests();
        engine::RoutineRunner::Main().StopAll();
        engine::Time::Reset();
        game::SingletonRegistry::ResetAllForTests();
        engine::Log::SetEchoToStderr(true);
    }
    game::ShopWindow& OpenShop() {
        game::WindowMgr::Instance().OpenWindow<game::ShopWindow>();
        host->RunFrames(30);  // past the opening animation
        return *game::ShopWindow::Instance();
    }

    std::unique_ptr<engine::Host> host;
};

void BM_ShopWindowRefresh(benchmark::State& state) {
    StartedGame game;
    game::ShopWindow& window = game.OpenShop();
    for (auto _ : state) window.OnPreOpen();
    state.SetItemsProcessed(state.iterations() *
                            static_cast<long>(window.timeWarpGroup()->views().size() +
                                              window.boostGroup()->views().size()));
}
BENCHMARK(BM_ShopWindowRefresh);

// A frame with the shop open (layout and drawing of every row included).
void BM_HeadlessFrameWithShopOpen(benchmark::State& state) {
    StartedGame game;
    game.OpenShop();
    for (auto _ : state) game.host->RunOneFrame();
}
BENCHMARK(BM_HeadlessFrameWithShopOpen);

}  // namespace
