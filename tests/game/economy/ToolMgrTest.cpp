/*
 * Checks the helpers that turn numbers, times and colours into what the screens show, together
 * with interpolation, rotation, delayed calls and random ranges. Most tests are tables of input
 * and exact expected result, run against the shared ToolMgr. The notation style and the units
 * table are state that the formatting reads, so tests that need another style set it first and put
 * it back at the end. Delayed calls move only when a test advances the time and steps the routine
 * runner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EconomyTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "game/economy/ToolMgr.h"
#include "game/refdata/records/RefUnits.h"

using game::ToolMgr;

namespace {

// Tool() hands out a const reference, so a test that changes the style has to go through
// ToolMgr::Instance() itself.
class ToolMgrTest : public ::testing::Test {
protected:
    void SetUp() override { economy_test::FreshGame(); }
    static const ToolMgr& Tool() { return ToolMgr::Instance(); }
};

struct NotationCase {
    double num;
    bool getFloat;
    const char* expected;
};

TEST_F(ToolMgrTest, ShortNotationOnTheShippedUnits) {
    // From the threshold of 1000 on, the number is scaled and the decimals depend on its size.
    // 12340 becomes 12.34 with two, while 123456 becomes 123.456 and keeps one, 123.5. 100960 is
    // 100.96, which rounds to 101.0 and loses its trailing zero.
    const NotationCase cases[] = {
        {0, false, "0"},           {999, false, "999"},
        {999.6, false, "1000"},                           // rounds up below the threshold, no unit
        {12.34, true, "12.3"},     {12.0, true, "12.0"},  // no trimming below the threshold
        {1000, false, "1K"},       {1234, false, "1.23K"},
        {1500, false, "1.5K"},     {12340, false, "12.34K"},
        {123456, false, "123.5K"},                            // first decimal 4 > 0: one decimal
        {100049, false, "100K"},                              // first decimal 0: none
        {100960, false, "101K"},   {999960, false, "1000K"},  // no carry into the next unit
        {1000000, false, "1M"},    {1e9, false, "1B"},
        {2.5e12, false, "2.5T"},   {-5000, false, "-5000"},  // negative numbers never get a unit
        {123456, true, "123.5K"},   // getFloat matters only below the threshold
        {1.5e308, false, "150dt"},  // the largest doubles still have a unit
    };
    for (const NotationCase& c : cases)
        EXPECT_EQ(Tool().ACNum(c.num, c.getFloat, 3), c.expected) << c.num;
}

// The unit is chosen before rounding, so 999.5 becomes 1000 without a K. 2500 scales to 2.5 and
// gives 3, where rounding half to even would give 2.
TEST_F(ToolMgrTest, ShortNotationWithoutDecimalsRoundsHalfAwayFromZero) {
    const std::pair<double, const char*> cases[] = {
        {999, "999"}, {999.5, "1000"}, {1234, "1K"}, {1500, "2K"}, {2500, "3K"}, {1e6, "1M"},
    };
    for (const auto& [num, expected] : cases)
        EXPECT_EQ(Tool().ACNumToRound(num, 3), expected) << num;
}

TEST_F(ToolMgrTest, NumbersThatCannotBeScaledAreWrittenAsTheyAre) {
    const double infinity = std::numeric_limits<double>::infinity();
    // The expected text comes from FormatNumber, so the test requires the plain format without
    // fixing how infinity is spelled.
    EXPECT_EQ(Tool().ACNum(infinity, false, 3), engine::FormatNumber(infinity, "#0"));
    EXPECT_EQ(Tool().ACNumToRound(infinity, 3), engine::FormatNumber(infinity, "0"));
    EXPECT_EQ(Tool().ACNum(std::nan(""), false, 3), "NaN");
}

TEST_F(ToolMgrTest, NumbersBeyondTheUnitTableShowNoSuffix) {
    economy_test::LoadFixture<game::RefUnits>("units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n");
    // Three rows: only the suffixes of keys 0 and 1 are reachable.
    EXPECT_EQ(Tool().GetUnit(0), "");
    EXPECT_EQ(Tool().GetUnit(1), "K");
    EXPECT_EQ(Tool().GetUnit(2), "M");
    EXPECT_EQ(Tool().GetUnit(3), "");
    EXPECT_EQ(Tool().ACNum(2.5e6, false, 3), "2.5M");
    // The number is still divided down to 2.5 when its unit is out of reach; only the suffix is
    // dropped.
    EXPECT_EQ(Tool().ACNum(2.5e9, false, 3), "2.5");
    EXPECT_EQ(Tool().ACNumToRound(7e12, 3), "7");
}

TEST_F(ToolMgrTest, ScientificNotationAboveTheThreshold) {
    game::ToolMgr::Instance().style = game::NumberStyle::Scientific;
    const std::pair<double, const char*> cases[] = {{999, "999"},
                                                    {1234, "1.23e3"},
                                                    {1.234e15, "1.23e15"},
                                                    {9.999e20, "1.00e21"},
                                                    {1e300, "1.00e300"}};
    for (const auto& [num, expected] : cases) {
        EXPECT_EQ(Tool().ACNum(num, false, 3), expected) << num;
        EXPECT_EQ(Tool().ACNumToRound(num, 3), num < 1000 ? "999" : expected) << num;
    }
    // The style belongs to the shared instance and would otherwise carry over to code that formats
    // numbers later.
    game::ToolMgr::Instance().style = game::NumberStyle::Suffix;
}

TEST_F(ToolMgrTest, EngineeringNotationKeepsTheExponentInThrees) {
    game::ToolMgr::Instance().style = game::NumberStyle::Engineering;
    const std::pair<double, const char*> cases[] = {
        {999, "999"},          {1234, "1.23e3"},      {12345, "12.3e3"},
        {123456, "123e3"},     {1.234e15, "1.23e15"}, {1.234e17, "123e15"},
        {9.999e20, "1.00e21"}, {999.9e12, "1.00e15"}, {1e300, "1.00e300"}};
    for (const auto& [num, expected] : cases)
        EXPECT_EQ(Tool().ACNum(num, false, 3), expected) << num;
    game::ToolMgr::Instance().style = game::NumberStyle::Suffix;
}

TEST_F(ToolMgrTest, TimerText) {
    // Seconds are cut, not rounded, so 61.9 shows 01:01, and minutes run past 60 because there is
    // no hour field. Zero shows dashes unless containZero is set. The last input exceeds a 64-bit
    // integer and is held at 2147483647 s, which is 35791394 minutes and 7 seconds.
    const std::tuple<float, bool, const char*> cases[] = {
        {0.0f, false, "--:--"},         {0.0f, true, "00:00"},
        {59.0f, true, "00:59"},         {61.9f, true, "01:01"},
        {599.0f, true, "09:59"},        {600.0f, true, "10:00"},
        {3600.0f, true, "60:00"},       {5.0f, false, "00:05"},
        {9.3e18f, true, "35791394:07"},  // a boost held at the furthest end a time can hold
    };
    for (const auto& [second, containZero, expected] : cases)
        EXPECT_EQ(Tool().GetTimeDesc(second, containZero), expected) << second;
}

TEST_F(ToolMgrTest, LerpClampsAndTruncatesInFloat) {
    EXPECT_EQ(Tool().Lerp(10, 20, -0.5f), 10);
    EXPECT_EQ(Tool().Lerp(10, 20, 0.0f), 10);
    EXPECT_EQ(Tool().Lerp(10, 20, 0.55f), 15);  // 5.5 truncated
    EXPECT_EQ(Tool().Lerp(20, 10, 0.55f), 15);  // -5.5 truncated toward zero
    EXPECT_EQ(Tool().Lerp(10, 20, 1.5f), 20);
    // In float, 2^25 + 1 is 2^25 and the product loses the fraction: 33520878, not 33520878.567.
    const std::int64_t big = (1LL << 25) + 1;
    EXPECT_EQ(Tool().Lerp(std::int64_t{0}, big, 0.999f), 33520878);
    // At 1 the upper end itself comes back. Computed in float it would be 2^25, one too low.
    EXPECT_EQ(Tool().Lerp(std::int64_t{0}, big, 1.0f), big);
}

TEST_F(ToolMgrTest, HtmlColours) {
    // In the short forms each digit stands for two equal ones, so 1A3 means 11 AA 33. Alpha is 255
    // when it is not given, and letter case matters neither in digits nor in names.
    const std::pair<const char*, engine::Color> cases[] = {
        {"#27893F", {0x27, 0x89, 0x3F, 255}},
        {"#27893f80", {0x27, 0x89, 0x3F, 0x80}},
        {"#1A3", {0x11, 0xAA, 0x33, 255}},
        {"#1A38", {0x11, 0xAA, 0x33, 0x88}},
        {"red", {255, 0, 0, 255}},
        {"Grey", {128, 128, 128, 255}},
    };
    for (const auto& [text, colour] : cases) EXPECT_EQ(Tool().HexToColor(text), colour) << text;

    engine::Log::StartCapture();
    // Covers a missing hash sign, a wrong number of digits, letters outside the hex range and a
    // known name with extra letters. Failure yields a fully transparent black and an error that
    // quotes the input.
    for (const char* bad : {"27893F", "#27893", "#GG893F", "", "reddish"}) {
        EXPECT_EQ(Tool().HexToColor(bad), (engine::Color{0, 0, 0, 0})) << bad;
        EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error,
                                                  std::string("Hex ") + bad + " To Color Failed!"));
    }
    engine::Log::StopCapture();
}

// The flag picks the axis: false turns x and y and takes z from the centre, true turns x and z and
// takes y from the centre. In the second case the offset (1, 4) in x and z becomes (-4, 1), so the
// centre (1, 1, 1) gives (-3, 1, 2).
TEST_F(ToolMgrTest, RotationKeepsTheCentresCoordinateAlongTheAxis) {
    // The results pass through float sines and cosines, so a quarter turn is compared with a small
    // tolerance.
    const auto expectNear = [](engine::Vec3 actual, engine::Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    };
    expectNear(Tool().GetRotPos({2, 1, 9}, {1, 1, 5}, 90, false), {1, 2, 5});
    expectNear(Tool().GetRotPos({2, 7, 5}, {1, 1, 1}, 90, true), {-3, 1, 2});
    expectNear(Tool().GetRotPos({3, 4, 0}, {0, 0, 0}, 180, false), {-3, -4, 0});
    expectNear(Tool().GetRotPos({3, 4, 0}, {0, 0, 0}, 0, false), {3, 4, 0});
}

TEST_F(ToolMgrTest, DelayedCallbackRunsOnceAfterItsDelay) {
    int calls = 0;
    Tool().DelayCallBack([&calls] { ++calls; }, 1.0f);
    // Time advances before each step, so the runner sees the new time. Three frames reach 0.75 s,
    // short of the delay, and six reach 1.5 s. The ten further ones show that the callback does
    // not repeat.
    const auto frames = [](int count) {
        for (int i = 0; i < count; ++i) {
            engine::Time::Advance(0.25f);
            engine::RoutineRunner::Main().Step();
        }
    };
    frames(3);
    EXPECT_EQ(calls, 0);
    frames(3);
    EXPECT_EQ(calls, 1);
    frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(ToolMgrTest, RangeWithMaxIncludesTheUpperEnd) {
    // One scripted 7 for each of the next two calls. RangeWithMax(3, 7) may return it, while
    // Range(3, 7) excludes its upper end and gives 6.
    engine::Random::ScriptInts({7, 7});
    EXPECT_EQ(Tool().RangeWithMax(3, 7), 7);
    EXPECT_EQ(Tool().Range(3, 7), 6);  // clamped into [3, 7)
    for (int i = 0; i < 200; ++i) {
        int value = Tool().RangeWithMax(1, 2);
        EXPECT_TRUE(value == 1 || value == 2);
    }
}

}  // namespace
