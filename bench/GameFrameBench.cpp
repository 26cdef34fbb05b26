/*
 * Times a pass of the host loop once the game has reached its playing state. The launch component
 * does its start-up over earlier frames, which run before the timed loop and so are not counted.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreAutoSave.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/app/BattleMgr.h"
#include "game/app/Launch.h"

// One headless frame of the game after start-up, on an in-memory save.
static void BM_HeadlessGameFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // Replaced before the launch, so start-up does not run on whatever store was current before.
    engine::KeyValueStore::SetCurrent(engine::KeyValueStore::OpenInMemory());
    engine::HostOptions options;
    options.headless = true;
    std::unique_ptr<engine::Host> host = engine::Host::Create(options);
    engine::StoreAutoSave::Install(*host);
    engine::Scene::CreateGameObject("Launch").AddComponent<game::Launch>();
    while (game::BattleMgr::Instance().state != game::BattleState::Game) host->RunOneFrame();
    for (auto _ : state) host->RunOneFrame();
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_HeadlessGameFrame);
