// The CEO and mission windows: a full refresh of their rows, and a game frame with each open.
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
#include "game/modifiers/CEOMgr.h"
#include "game/screens/CEOWindow.h"
#include "game/screens/MissionWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

// The real start-up, headless, on an in-memory save; every CEO hired at level 2.
class PoppedUpGame {
public:
    PoppedUpGame() {
        engine::Log::SetEchoToStderr(false);
        game::SingletonRegistry::ResetAllForTests();
        engine::KeyValueStore::SetCurrent(engine::KeyValueStore::OpenInMemory());
        engine::HostOptions options;
        options.headless = true;
        host = engine::Host::Create(options);
        game::StartGame(*host);
        while (game::BattleMgr::Instance().state != game::BattleState::Game) host->RunOneFrame();
        for (const auto& info : game::CEOMgr::Instance().infoList) info->SetLv(2);
    }
    ~PoppedUpGame() {
        host.reset();
        engine::Scene::ResetForTests();
        engine::RoutineRunner::Main().StopAll();
        engine::Time::Reset();
        game::SingletonRegistry::ResetAllForTests();
        engine::Log::SetEchoToStderr(true);
    }
    template <typename T>
    T& Open() {
        game::WindowMgr::Instance().OpenWindow<T>();
        host->RunFrames(30);  // past the opening animation
        return *T::Instance();
    }

    std::unique_ptr<engine::Host> host;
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
