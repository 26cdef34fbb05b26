// The decorative motion moves on its path, in steps, and leaves the screen alone between hops.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/IdleMotion.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/ScreenRest.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/UiRevision.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::IdleMotion;
using engine::Scene;
using engine::Time;
using engine::Vec2;

// Rest state, scene and clock are shared by the whole process, so each test starts with the clock
// reset and leaves all three cleared for the next one.
class IdleMotionTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        engine::ScreenRest::Set(false);
        Scene::ResetForTests();
        Time::Reset();
    }

    // An object at `at` with the motion read from `fields`, started.
    IdleMotion& Moving(const nlohmann::json& fields, Vec2 at = {100, 50}) {
        engine::GameObject& canvas = engine::test::MakeCanvas();
        engine::GameObject& object =
            engine::test::MakeRect(canvas, "thing", engine::test::Sized({40, 40}, at));
        IdleMotion& motion = object.AddComponent<IdleMotion>();
        IdleMotion::Read(motion, engine::FieldReader(fields, "test"));
        // A frame of zero length runs the first update while the clock stands still, so a test
        // begins with the object at its authored place.
        Frames(1, 0.0f);
        return motion;
    }

    // The clock moves before the update, so the motion sees the new time within the same frame.
    static void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            Time::Advance(dt);
            engine::SceneUpdater::Update();
        }
    }

    static Vec2 Position(IdleMotion& motion) {
        return engine::test::RectOf(motion.gameObject()).anchoredPosition();
    }
};

TEST_F(IdleMotionTest, PathOffsets) {
    IdleMotion motion;
    motion.drift = {10, 0};
    motion.wrap = 100;
    struct Case {
        double seconds;
        float x;
    } drifts[] = {{0, 0}, {2.5, 25}, {9.9, 99}, {10, 0}, {13, 30}};
    // At 10 units a second with a wrap of 100, second 10 reaches 100 and starts over at 0, and
    // second 13 gives 130 - 100 = 30.
    for (const Case& c : drifts) EXPECT_NEAR(motion.OffsetAt(c.seconds).x, c.x, 1e-3) << c.seconds;

    IdleMotion hopper;
    hopper.hop = 20;
    hopper.every = 4;
    hopper.hopSeconds = 0.5f;
    struct HopCase {
        double seconds;
        float y;
    } hops[] = {{0, 0}, {0.25, 20}, {0.5, 0}, {2, 0}, {4.25, 20}, {8.125, 20 * 0.70710678f}};
    // The hop is half a sine wave. Second 8.125 is two loops of 4 s plus 0.125 s, a quarter of the
    // 0.5 s hop, so the height is 20 * sin(45 degrees), about 14.14.
    for (const HopCase& c : hops) EXPECT_NEAR(hopper.OffsetAt(c.seconds).y, c.y, 1e-3) << c.seconds;
    EXPECT_EQ(hopper.OffsetAt(0.25).x, 0.0f);
}

TEST_F(IdleMotionTest, MovesFromTheAuthoredPlaceAtTheStepRate) {
    IdleMotion& motion = Moving({{"drift", {30, 0}}, {"wrap", 600}, {"stepsPerSecond", 5}});
    EXPECT_EQ(Position(motion), (Vec2{100, 50}));
    // Sixty frames a second, five steps a second: one second changes the place five times.
    int changes = 0;
    Vec2 last = Position(motion);
    for (int i = 0; i < 60; ++i) {
        Frames(1, 1.0f / 60);
        if (Position(motion) != last) ++changes;
        last = Position(motion);
    }
    // Each step is 0.2 s long and covers 30 * 0.2 = 6 units, so five steps end at 130.
    EXPECT_EQ(changes, 5);
    EXPECT_NEAR(Position(motion).x, 130, 1e-3);
}

TEST_F(IdleMotionTest, BetweenHopsNothingChangesOnScreen) {
    IdleMotion& motion =
        Moving({{"hop", 12}, {"every", 3}, {"hopSeconds", 0.5}, {"stepsPerSecond", 20}});
    // Forty frames are 0.67 s, past the 0.5 s hop. The next 120 end at 2.67 s, still short of the
    // 3 s loop, and the last 30 end at 3.17 s, inside the second hop.
    Frames(40, 1.0f / 60);  // through the first hop and a little after
    EXPECT_EQ(Position(motion), (Vec2{100, 50}));
    const auto revision = engine::UiRevision::Current();
    Frames(120, 1.0f / 60);  // the still part of the loop
    EXPECT_EQ(engine::UiRevision::Current(), revision);
    Frames(30, 1.0f / 60);  // into the next hop
    EXPECT_GT(Position(motion).y, 50);
}

TEST_F(IdleMotionTest, APhaseStartsCopiesApart) {
    IdleMotion& motion = Moving({{"hop", 12}, {"every", 3}, {"hopSeconds", 0.5}});
    // The phase counts in seconds: 0.25 is the middle of the 0.5 s hop, so y is 50 + 12. No frame
    // runs in between, so SetPhase must place the object itself.
    motion.SetPhase(0.25f);
    EXPECT_NEAR(Position(motion).y, 62, 1e-3);
    motion.SetPhase(1.0f);
    EXPECT_EQ(Position(motion), (Vec2{100, 50}));
}

TEST_F(IdleMotionTest, ARestingScreenHoldsItStillAndShowsWhereItGotToOnWaking) {
    IdleMotion& motion = Moving({{"drift", {30, 0}}, {"wrap", 600}, {"stepsPerSecond", 5}});
    engine::ScreenRest::Set(true);
    engine::FrameDemand::BeginFrame();
    Frames(60, 1.0f / 60);
    EXPECT_EQ(Position(motion), (Vec2{100, 50}));
    EXPECT_EQ(engine::FrameDemand::SecondsUntilDue(), engine::FrameDemand::kNothingDue);
    engine::ScreenRest::Set(false);
    // The clock ran on for a second during the rest, so a single frame of no length must make up
    // the whole 30 units.
    Frames(1, 0.0f);
    EXPECT_NEAR(Position(motion).x, 130, 1e-3);
}

}  // namespace
