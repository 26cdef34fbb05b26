/*
 * Puts process-wide game state back to a starting point and drives a headless host over it.
 * Constructing and destroying a HeadlessGame both go through the full reset, while a restart
 * resets the same state but keeps the stored save. Progress is read from the BattleMgr singleton,
 * not from the host, so one game at a time can live in the process.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/host/Keys.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/app/BattleMgr.h"
#include "game/app/Boot.h"
#include "game/base/Singleton.h"
#include "game/refdata/RefTables.h"

namespace testsupport {
namespace {

void ClearTables() {
    // The lambda takes no arguments, only a row type, so ForEach has to name R explicitly, and
    // every R needs a static cacheMap.
    game::RefTables::ForEach([]<typename R>() { R::cacheMap.clear(); });
}

void ResetProcessState() {
    engine::Scene::ResetForTests();
    engine::Keys::ResetForTests();
    engine::RoutineRunner::Main().StopAll();
    game::SingletonRegistry::ResetAllForTests();
    ClearTables();
    engine::Time::Reset();
    engine::Random::ClearScript();
}

}  // namespace

void ResetGame() {
    // A fresh installation speaks the locale's language; the game's tests read its Chinese.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    ResetProcessState();
    // The keeping-save reset does not make this call, so a clock pinned by a test stays pinned
    // across Restart.
    engine::Clock::UseSystemClock();
    engine::KeyValueStore::ResetCurrentForTests();
}

void ResetGameKeepingSave() {
    ResetProcessState();
    // ASSERT_TRUE returns from the enclosing function on failure, so this function has to stay
    // void.
    ASSERT_TRUE(engine::KeyValueStore::Current().Save());
}

HeadlessGame::HeadlessGame(engine::HostOptions options) : options_(std::move(options)) {
    options_.headless = true;
    ResetGame();
    Boot();
}

HeadlessGame::~HeadlessGame() {
    // Members are destroyed only after this body, so without the explicit reset the host would
    // outlive the state ResetGame clears.
    host_.reset();
    ResetGame();
}

void HeadlessGame::Boot() {
    host_ = engine::Host::Create(options_);
    game::StartGame(*host_);
}

bool HeadlessGame::RunUntilMain(int maxFrames) {
    // The gate is tested before each frame, so an open one costs no frame; the test after the loop
    // catches a gate opened by the last frame.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (game::BattleMgr::Instance().state == game::BattleState::Game) return true;
        host_->RunOneFrame();
    }
    return game::BattleMgr::Instance().state == game::BattleState::Game;
}

void HeadlessGame::RunSeconds(double seconds) {
    // Part frames round up: 0.05 s at 0.02 s a frame is 2.5, so 3 frames run. The 1e-9 keeps a
    // quotient such as 3.0000000001 from becoming 4.
    const double frames = seconds / options_.FixedFrameSeconds();
    host_->RunFrames(static_cast<int>(std::ceil(frames - 1e-9)));
}

void HeadlessGame::LoseFocus() {
    host_->InjectFocus(false);
    host_->RunOneFrame();
}

void HeadlessGame::Quit() {
    host_->InjectQuit();
    host_->RunOneFrame();
}

bool HeadlessGame::Restart(int maxFrames) {
    Quit();
    // As the program does once its loop stopped: a restart the game asked for changes the
    // save here.
    host_->RunAfterQuit();
    host_.reset();
    ResetGameKeepingSave();
    Boot();
    return RunUntilMain(maxFrames);
}

}  // namespace testsupport
