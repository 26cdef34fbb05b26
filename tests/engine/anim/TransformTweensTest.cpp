/*
 * Runs scale, move, path and rotation tweens on the transforms of scene objects and compares the
 * transforms at chosen moments. Creating a tween hands it to the main manager; it then moves when
 * the clock is advanced and the manager is stepped, in that order. Also checked are the ways a
 * tween ends early: its object is destroyed, or it is killed by its transform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Completion;
using engine::Ease;
using engine::GameObject;
using engine::Scene;
using engine::Time;
using engine::Tween;
using engine::TweenManager;
using engine::Vec3;

// Meant for blended or computed values, which carry rounding. Several tests compare with EXPECT_EQ
// once a tween has ended, because the last step has to write the target itself.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        // Tweens go first, so that none is left pointing at a transform when the scene drops its
        // objects.
        TweenManager::Main().KillAll();
        Scene::ResetForTests();
        Time::Reset();
    }

    static void Frame(float dt) {
        Time::Advance(dt);
        TweenManager::Main().Step();
    }

    // The test framework builds a new fixture for each test, so every test gets its own object,
    // created before SetUp runs.
    GameObject& object = Scene::CreateGameObject("item");
};

TEST_F(TransformTweensTest, ScaleAndMoveBlendFromTheCurrentValues) {
    object.transform().SetLocalScale({0, 0, 0});
    object.transform().SetLocalPosition({0, -100, 0});
    engine::TweenScale(object.transform(), {1, 1, 1}, 0.4f).SetEase(Ease::Linear);
    engine::TweenMove(object.transform(), {0, 100, 0}, 0.4f).SetEase(Ease::Linear);
    Frame(0.1f);
    // 0.1 s of 0.4 s is a quarter of the way: the scale is 0.25, and y is -100 + 0.25 * 200 = -50.
    ExpectNear(object.transform().localScale(), {0.25f, 0.25f, 0.25f});
    ExpectNear(object.transform().localPosition(), {0, -50, 0});
    Frame(0.3f);
    EXPECT_EQ(object.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(object.transform().localPosition(), (Vec3{0, 100, 0}));
}

TEST_F(TransformTweensTest, AWorldMoveEndsAtTheWorldPointWhateverTheParent) {
    GameObject& parent = Scene::CreateGameObject("parent");
    parent.transform().SetLocalPosition({10, 20, 0});
    object.SetParent(&parent);
    engine::TweenMove(object.transform(), {4, -1, 99}, 0.5f, engine::Space::World);
    Frame(0.5f);
    ExpectNear(object.transform().position(), {4, -1, 99});
    // The local place is the world point less the parent's offset: 4 - 10 = -6 and -1 - 20 = -21.
    ExpectNear(object.transform().localPosition(), {-6, -21, 99});
}

TEST_F(TransformTweensTest, APathRunsThroughItsPointsAtAnEvenSpeed) {
    // From the start (0,0) 3 units right, then 1 unit up: 4 units in all.
    engine::TweenPath(object.transform(), {{3, 0, 0}, {3, 1, 0}}, 1.0f).SetEase(Ease::Linear);
    struct Step {
        float dt;
        Vec3 expected;
    };
    // Progress is 0.25, 0.75, 0.875 and 1 of 4 units, so the object is 1, 3, 3.5 and 4 units
    // along, with the second step right on the corner. Giving each leg equal time instead would
    // put the first step at x = 1.5.
    const std::vector<Step> steps{
        {0.25f, {1, 0, 0}}, {0.5f, {3, 0, 0}}, {0.125f, {3, 0.5f, 0}}, {0.125f, {3, 1, 0}}};
    for (const Step& step : steps) {
        Frame(step.dt);
        ExpectNear(object.transform().localPosition(), step.expected);
    }
}

TEST_F(TransformTweensTest, APathStartsFromWhereTheObjectIsWhenItBeginsAndStopsAtItsEnds) {
    object.transform().SetLocalPosition({1, 1, 0});
    // The first point is also the starting place, so the path has a leg of zero length, which the
    // even-speed calculation has to cope with.
    engine::TweenPath(object.transform(), {{1, 1, 0}, {3, 1, 0}}, 1.0f).SetEase(Ease::OutBack);
    for (int i = 0; i < 10; ++i) {
        Frame(0.1f);
        const Vec3 p = object.transform().localPosition();
        EXPECT_GE(p.x, 1.0f);
        EXPECT_LE(p.x, 3.0f);  // the overshoot of the curve does not leave the path
    }
    EXPECT_EQ(object.transform().localPosition(), (Vec3{3, 1, 0}));

    engine::TweenPath(object.transform(), {}, 0.5f);  // no points: it stays put
    Frame(0.5f);
    EXPECT_EQ(object.transform().localPosition(), (Vec3{3, 1, 0}));
}

TEST_F(TransformTweensTest, RotateByAddsTurnsToTheCurrentAngle) {
    object.transform().SetLocalRotationZ(30.0f);
    // A wheel spin: three full turns plus the way to a segment 45 degrees on.
    engine::TweenRotateBy(object.transform(), 1080.0f + 45.0f, 3.0f).SetEase(Ease::Linear);
    Frame(1.5f);
    // The angle is not folded into 0 to 360: half of 1125 is 562.5, and the end is 30 + 1125 =
    // 1155.
    EXPECT_NEAR(object.transform().localRotationZ(), 30.0f + 562.5f, 1e-3f);
    Frame(1.5f);
    EXPECT_FLOAT_EQ(object.transform().localRotationZ(), 1155.0f);
}

TEST_F(TransformTweensTest, DestroyingTheObjectEndsItsTweensWithoutCompletion) {
    bool completed = false;
    Tween tween = engine::TweenScale(object.transform(), {2, 2, 2}, 1.0f).OnComplete([&] {
        completed = true;
    });
    Frame(0.5f);
    Scene::Destroy(&object);
    // The handle is inactive right after Destroy, before EndFrame. The steps before and after
    // EndFrame show that the completion does not run in either state.
    EXPECT_FALSE(tween.IsActive());
    Frame(1.0f);
    Scene::EndFrame();
    Frame(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, KillingByTransformStopsEveryTweenOfThatTransformOnly) {
    GameObject& other = Scene::CreateGameObject("other");
    engine::TweenScale(object.transform(), {2, 2, 2}, 1.0f);
    engine::TweenMove(object.transform(), {5, 5, 5}, 1.0f);
    Tween kept = engine::TweenScale(other.transform(), {2, 2, 2}, 1.0f);
    // The address of the transform is the key, and the result counts the tweens killed.
    // Completion::Run takes each one to its target first, so both values are final without a
    // single frame.
    EXPECT_EQ(TweenManager::Main().Kill(&object.transform(), Completion::Run), 2);
    EXPECT_EQ(object.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(object.transform().localPosition(), (Vec3{5, 5, 5}));
    EXPECT_TRUE(kept.IsActive());
}

}  // namespace
