/*
 * Checks that an object turns by its speed in degrees per second times the scaled frame time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "game/ui/RotateProxy.h"

namespace {

TEST(RotateProxyTest, TurnsByItsSpeedTimesTheFrameTime) {
    engine::HostOptions options;
    options.headless = true;
    options.dt = 0.1f;
    auto host = engine::Host::Create(options);
    engine::Time::setTimeScale(0.5f);
    engine::GameObject& wheel = engine::Scene::CreateGameObject("Wheel");
    wheel.AddComponent<game::RotateProxy>().speed = {0, 0, -180};
    // Ten frames of 0.1 s at time scale 0.5 make 0.5 s, and -180 * 0.5 = -90 degrees.
    host->RunFrames(10);
    EXPECT_NEAR(wheel.transform().localRotationZ(), -90.0f, 1e-3) << "one second at half speed";
    host.reset();
    engine::Scene::ResetForTests();
    engine::Time::Reset();
}

}  // namespace
