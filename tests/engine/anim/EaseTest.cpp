/*
 * Checks the easing curves through one shared table: their ends, their clamping, their rise or
 * overshoot, and their names. Three of the four tests loop over the table, so a curve added there
 * gets those checks at once. The midpoint test picks its curves by hand, because its expected
 * values differ from curve to curve.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Ease.h"

namespace {

using engine::Ease;

struct Curve {
    Ease ease;
    std::string name;
    // Selects the branch in the range test: true demands a value more than 0.01 outside 0 to 1,
    // false demands a steady rise that stays within 0 to 1.
    bool overshoots;
};

const std::vector<Curve> kCurves{
    {Ease::Linear, "Linear", false},       {Ease::InSine, "InSine", false},
    {Ease::OutSine, "OutSine", false},     {Ease::InOutSine, "InOutSine", false},
    {Ease::InQuad, "InQuad", false},       {Ease::OutQuad, "OutQuad", false},
    {Ease::InOutQuad, "InOutQuad", false}, {Ease::InCubic, "InCubic", false},
    {Ease::OutCubic, "OutCubic", false},   {Ease::InOutCubic, "InOutCubic", false},
    {Ease::InBack, "InBack", true},        {Ease::OutBack, "OutBack", true},
    {Ease::InOutBack, "InOutBack", true},
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsOutside) {
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(curve.name);
        EXPECT_NEAR(engine::Evaluate(curve.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(engine::Evaluate(curve.ease, 1.0f), 1.0f, 1e-6f);
        // Exact equality, not nearness: progress outside 0 to 1 must give the very same float as
        // the nearer end, for the back curves too.
        EXPECT_EQ(engine::Evaluate(curve.ease, -0.5f), engine::Evaluate(curve.ease, 0.0f));
        EXPECT_EQ(engine::Evaluate(curve.ease, 1.5f), engine::Evaluate(curve.ease, 1.0f));
    }
}

TEST(EaseTest, PlainCurvesRiseMonotonicallyAndBackCurvesOvershoot) {
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(curve.name);
        float previous = engine::Evaluate(curve.ease, 0.0f);
        float lowest = previous, highest = previous;
        bool monotonic = true;
        for (int i = 1; i <= 200; ++i) {
            const float value = engine::Evaluate(curve.ease, static_cast<float>(i) / 200.0f);
            // The slack of 1e-6 keeps rounding between neighbouring samples from counting as a
            // fall.
            if (value < previous - 1e-6f) monotonic = false;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            previous = value;
        }
        if (curve.overshoots) {
            // One side is enough: an in curve dips below 0 near its start, an out curve passes 1
            // near its end.
            EXPECT_TRUE(lowest < -0.01f || highest > 1.01f);
        } else {
            EXPECT_TRUE(monotonic);
            EXPECT_GE(lowest, 0.0f);
            EXPECT_LE(highest, 1.0f);
        }
    }
}

TEST(EaseTest, CurvesHaveTheirShapeAtTheMiddle) {
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Linear, 0.5f), 0.5f);
    // At t = 0.5 the in curves give 0.5^2 = 0.25 and 0.5^3 = 0.125; the out curves mirror them as
    // 1 - 0.25 = 0.75 and 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    for (Ease symmetric : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack}) {
        EXPECT_NEAR(engine::Evaluate(symmetric, 0.5f), 0.5f, 1e-6f);
    }
    // The out-back peak is about 10 % past the end.
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, engine::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

TEST(EaseTest, NamesReadBackToTheirCurvesAndUnknownNamesAreNone) {
    for (const Curve& curve : kCurves)
        EXPECT_EQ(engine::EaseFromName(curve.name), curve.ease) << curve.name;
    // The lookup is case-sensitive: a small first letter is enough to miss.
    EXPECT_FALSE(engine::EaseFromName("outQuad").has_value());
    EXPECT_FALSE(engine::EaseFromName("").has_value());
}

}  // namespace
