/*
 * Runs a headless host with a fixed frame of 0.1 s and checks that the frame hook steps the main
 * tween manager once in each frame, even when the hook is added twice.
 */
#include "engine/anim/TweenHook.h"

#include <gtest/gtest.h>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"

namespace {

TEST(TweenHookTest, TheHostStepsTweensOncePerFrame) {
    engine::Time::Reset();
    engine::HostOptions options;
    options.headless = true;
    options.dt = 0.1f;
    auto host = engine::Host::Create(options);
    ASSERT_NE(host, nullptr);
    engine::AddTweenFrameHook(*host);
    engine::AddTweenFrameHook(*host);  // replaces, does not double the speed

    engine::Transform& transform = engine::Scene::CreateGameObject("item").transform();
    bool done = false;
    engine::TweenMove(transform, {3, 0, 0}, 0.3f).SetEase(engine::Ease::Linear).OnComplete([&] { done = true; });
    host->RunFrames(1);
    // One frame of 0.1 s in 0.3 s is a third of the way to 3, so x is 1. Two steps a frame would
    // give 2.
    EXPECT_NEAR(transform.localPosition().x, 1.0f, 1e-4f);
    host->RunFrames(2);
    EXPECT_TRUE(done);

    // There is no fixture here, so the test clears the global manager and scene itself, tweens
    // before the transform they move.
    engine::TweenManager::Main().KillAll();
    engine::Scene::ResetForTests();
}

}  // namespace
