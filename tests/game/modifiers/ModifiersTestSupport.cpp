/*
 * Resets the game state between tests and sessions, and steps the engine by hand one frame at a
 * time.
 */
#include "ModifiersTestSupport.h"

#include "engine/core/Clock.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"
#include "game/base/BroadcastCallBack.h"
#include "game/base/Send.h"
#include "game/base/Singleton.h"
#include "tests/support/GameHarness.h"

namespace modifiers_test {

void Restart() {
    engine::RoutineRunner::Main().StopAll();
    engine::Scene::ResetForTests();
    game::SingletonRegistry::ResetAllForTests();
}

void FreshStart() {
    testsupport::ResetGame();
    engine::Clock::SetUnixSeconds(kStartClock);
}

void Frame(float seconds) {
    // Both clocks move before anything is updated, so scene components and routines see the same
    // new time within the frame. Routines step after LateUpdate, and the scene closes the frame
    // last.
    engine::Clock::AdvanceSeconds(seconds);
    engine::Time::Advance(seconds);
    engine::SceneUpdater::Update();
    engine::SceneUpdater::LateUpdate();
    engine::RoutineRunner::Main().Step();
    engine::Scene::EndFrame();
}

void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
}

}  // namespace modifiers_test
