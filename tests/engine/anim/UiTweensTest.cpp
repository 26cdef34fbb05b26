/*
 * Checks that fades started on UI components move their alpha over time and end together with the
 * component. Each test starts a tween, then Frame advances the clock and steps the shared tween
 * manager, so a test decides exactly how much time passes. Clock, manager and scene are global, so
 * TearDown clears all three for the next test.
 */
#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRevision.h"

namespace {

using engine::Ease;
using engine::Scene;
using engine::Time;
using engine::TweenManager;

class UiTweensTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        TweenManager::Main().KillAll();
        Scene::ResetForTests();
        Time::Reset();
    }

    static void Frame(float dt) {
        // Step takes no time argument, so the clock has to move first for the tweens to see dt.
        Time::Advance(dt);
        TweenManager::Main().Step();
    }

    engine::GameObject& object = Scene::CreateGameObject("window");
};

TEST_F(UiTweensTest, AGroupFadesThroughItsSetterSoTheFrameIsRedrawn) {
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    bool opened = false;
    engine::TweenFade(group, 1.0f, 0.3f)
        .SetEase(Ease::Linear)
        .SetUpdate(engine::TweenClock::Unscaled)
        .OnComplete([&] { opened = true; });
    Time::setTimeScale(0.0f);  // windows open while the game is paused
    // Read after SetAlpha and after the tween is started, so only the frame below can account for
    // a new revision.
    const auto before = engine::UiRevision::Current();
    Frame(0.15f);
    // 0.15 of 0.3 seconds is half of a linear fade from 0 to 1, reached although the time scale is
    // 0.
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    EXPECT_NE(engine::UiRevision::Current(), before);
    Frame(0.15f);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(opened);
}

TEST_F(UiTweensTest, AGraphicFadesItsColourAlphaOnly) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetColor({200, 100, 50, 255});
    engine::TweenFade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.5f);
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(image.color(), (engine::Color{200, 100, 50, 128}));
    Frame(0.5f);
    EXPECT_EQ(image.color(), (engine::Color{200, 100, 50, 0}));
}

TEST_F(UiTweensTest, FadesAreTiedToTheirWidget) {
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& other = Scene::CreateGameObject("other").AddComponent<engine::CanvasGroup>();
    engine::Tween fade = engine::TweenFade(group, 0.0f, 1.0f);
    engine::Tween kept = engine::TweenFade(other, 0.0f, 1.0f);
    EXPECT_EQ(TweenManager::Main().Kill(&group), 1);
    // No frame has run since the fade began, so killing it leaves the starting alpha.
    EXPECT_EQ(group.alpha(), 1.0f);

    fade = engine::TweenFade(group, 0.0f, 1.0f);
    Scene::Destroy(&object);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(kept.IsActive());
}

}  // namespace
