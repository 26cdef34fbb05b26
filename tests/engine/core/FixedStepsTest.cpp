/*
 * Checks how game time, moved on by Time::Advance, is cut into whole steps of kStepSeconds by
 * FixedSteps::CatchUp. Advance has to come first; CatchUp then calls the given function once per
 * step due and returns how many ran. During a step Time and Clock show that step's own moment, and
 * afterwards they show the frame's again, even when a step throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FixedSteps.h"
#include "engine/core/Time.h"

namespace {

using engine::FixedSteps;
using engine::Time;

class FixedStepsTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // The clock set by SetUnixSeconds would outlive a test, so each one hands back the system
    // clock.
    void TearDown() override {
        Time::Reset();
        engine::Clock::UseSystemClock();
    }
};

TEST_F(FixedStepsTest, FramesOfAnyLengthRunTheStepsDueWithTheStepAsTheirTime) {
    const struct {
        const char* what;
        float scale;
        std::vector<float> frames;
        std::vector<int> steps;
    } cases[] = {
        {"the headless frame", 1, {1 / 60.0f, 1 / 60.0f, 1 / 60.0f}, {1, 1, 1}},
        {"half a second", 1, {0.5f, 0.5f}, {30, 30}},
        {"half frames add up", 1, {1 / 120.0f, 1 / 120.0f, 1 / 120.0f}, {0, 1, 0}},
        {"a hair short still counts", 1, {0.0166665f}, {1}},
        {"double speed", 2, {1 / 60.0f, 0.25f}, {2, 30}},
        {"paused", 0, {1.0f}, {0}},
        {"a suspended machine plays at most a minute", 1, {3600.0f}, {3600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Time::Reset();
        Time::setTimeScale(c.scale);
        // Time short of a step is carried to the next frame, so each case gets its own FixedSteps.
        // Frames of 1/120 s show it: 0 steps, then 1, then 0.
        FixedSteps steps;
        std::vector<int> got;
        for (float frame : c.frames) {
            Time::Advance(frame);
            int seen = 0;
            got.push_back(steps.CatchUp([&] {
                ++seen;
                EXPECT_EQ(Time::deltaTime(), FixedSteps::kStepSeconds);
                // At scale 2 a step of 1/60 s takes 1/120 s of real time. At scale 0 no step runs,
                // so this division is never reached.
                EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), FixedSteps::kStepSeconds / c.scale);
            }));
            EXPECT_EQ(seen, got.back());
            EXPECT_EQ(Time::deltaTime(), frame * c.scale);  // the frame's own time is back
        }
        EXPECT_EQ(got, c.steps);
    }
}

TEST_F(FixedStepsTest, AStepPlayedLateReadsTheClockOfItsOwnMoment) {
    engine::Clock::SetUnixSeconds(1000.0);
    Time::setTimeScale(2.0f);
    Time::Advance(0.05f);  // 0.1 s of game time: six steps, 1/120 s of real time each
    FixedSteps steps;
    std::vector<double> clocks;
    steps.CatchUp([&] { clocks.push_back(engine::Clock::NowUnixSeconds()); });
    ASSERT_EQ(clocks.size(), 6u);
    // Steps are spaced back from the frame's moment: the first reads 1000 - 5/120, the last
    // exactly 1000.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(clocks[i], 1000.0 - (5 - i) / 120.0, 1e-9) << i;
    EXPECT_EQ(engine::Clock::NowUnixSeconds(), 1000.0);
}

TEST_F(FixedStepsTest, TheFramesTimeIsAddedOnceHoweverOftenItCatchesUp) {
    FixedSteps steps;
    Time::Advance(0.1f);
    EXPECT_EQ(steps.CatchUp([] {}), 6);
    // The second call finds the 0.1 s already used up.
    EXPECT_EQ(steps.CatchUp([] {}), 0);
    Time::Advance(1 / 60.0f);
    EXPECT_EQ(steps.CatchUp([] {}), 1);
}

TEST_F(FixedStepsTest, AStepThatThrowsLeavesTheFramesTimeAndClockBehind) {
    engine::Clock::SetUnixSeconds(50.0);
    Time::Advance(0.5f);
    FixedSteps steps;
    EXPECT_THROW(steps.CatchUp([] { throw std::runtime_error("step"); }), std::runtime_error);
    EXPECT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_EQ(engine::Clock::NowUnixSeconds(), 50.0);
}

}  // namespace
