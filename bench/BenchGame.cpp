/*
 * Starts the whole game for a benchmark and forgets it afterwards, and loads the design tables
 * without a running game. Scene, main routine runner, clock, singletons and the current key-value
 * store are process-wide, so two started games must not overlap. Start-up spreads over frames, and
 * the constructor returns only once the host has run them.
 */
#include "bench/BenchGame.h"

#include <cstdlib>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/app/BattleMgr.h"
#include "game/app/Boot.h"
#include "game/base/Singleton.h"
#include "game/refdata/RefDataMgr.h"
#include "game/refdata/RefTables.h"

namespace benchsupport {

StartedGame::StartedGame(const std::function<void()>& prepareSave) {
    engine::Log::SetEchoToStderr(false);
    engine::Scene::ResetForTests();
    engine::RoutineRunner::Main().StopAll();
    engine::Time::Reset();
    game::SingletonRegistry::ResetAllForTests();
    // Made current before `prepareSave` runs, because its writes must land in the store the game
    // starts on.
    engine::KeyValueStore::SetCurrent(engine::KeyValueStore::OpenInMemory());
    if (prepareSave) prepareSave();
    engine::HostOptions options;
    options.headless = true;
    host = engine::Host::Create(options);
    game::StartGame(*host);
    while (game::BattleMgr::Instance().state != game::BattleState::Game) host->RunOneFrame();
}

StartedGame::~StartedGame() {
    // The host goes first, while the scene and managers it ran still stand.
    host.reset();
    engine::Scene::ResetForTests();
    engine::RoutineRunner::Main().StopAll();
    engine::Time::Reset();
    game::SingletonRegistry::ResetAllForTests();
    engine::Log::SetEchoToStderr(true);
}

namespace {

bool AllTablesLoaded() {
    bool loaded = true;
    // One empty table makes the result false, and the whole set is then loaded again.
    game::RefTables::ForEach([&loaded]<typename R>() { loaded = loaded && !R::cacheMap.empty(); });
    return loaded;
}

}  // namespace

void LoadShippedTablesOnce() {
    if (AllTablesLoaded()) return;
    if (!engine::AssetRoot::SetFolder(BARNSTACK_SOURCE_ASSETS)) std::abort();
    engine::RoutineRunner runner;
    engine::RoutineHandle init = runner.Start(game::RefDataMgr::Instance().Init(runner), "Init");
    while (runner.IsRunning(init)) {
        engine::Time::Advance(1.0f / 60.0f);
        runner.Step();
    }
}

}  // namespace benchsupport
