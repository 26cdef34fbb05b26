/*
 * Checks that the time scale changes game time but not real time: a frame of 0.5 s at scale 2
 * counts as 1.0 s and 0.5 s.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace {

TEST(Time, AdvanceScalesDeltaButNotRealTime) {
    engine::Time::Reset();
    engine::Time::setTimeScale(2.0f);
    engine::Time::Advance(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(engine::Time::time(), 1.0);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 0.5);
    EXPECT_EQ(engine::Time::frameCount(), 1);
    engine::Time::Reset();
}

}  // namespace
