/*
 * Checks how a boost's end time is extended, saved, restored and run out, with the wall clock
 * starting at T0. AddTime works on absolute end times and writes them to LocalSave as text; Init
 * reads them back, so tests of stored values write the keys first. Tick moves the clock and then
 * lets BoostMgr check its timers, which report on the bus. Tests of running boosts go through the
 * manager's timers, while GetChange is also tried on timers made on their own.
 */
#include <gtest/gtest.h>

#include "ModifiersTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/BoostTimer.h"
#include "game/refdata/records/RefBoost.h"

using game::BoostMgr;
using game::BoostTimer;
using game::BoostType;
using game::LocalSave;
using game::SendType;
using modifiers_test::Frame;
using modifiers_test::MessageLog;

namespace {

// The start clock in whole seconds, so that expected end times read as T0 plus an offset.
constexpr std::int64_t T0 = static_cast<std::int64_t>(modifiers_test::kStartClock);

class BoostTimerTest : public testing::Test {
protected:
    void SetUp() override {
        modifiers_test::FreshStart();
        // Multiples come from these rows, but the tests pass the seconds to AddTime themselves.
        // Types without a row still have timers and report at start-up.
        modifiers_test::LoadTable<game::RefBoost>(
            "id\ttype\tmultiple\ttime\ticon\n"
            "Index\tBoostType\tMultiple\tTime\tIconStr\n"
            "1\tBoost_x2\t2\t300\tboost_x2\n"
            "2\tBoost_x5\t5\t3\tboost_x5\n");
    }

    static BoostTimer& Timer(BoostType type) { return *BoostMgr::Instance().GetTimer(type); }
    // One frame of the boost manager.
    static void Tick(float seconds) {
        Frame(seconds);
        BoostMgr::Instance().Update();
    }
};

TEST_F(BoostTimerTest, AddTimeStartsFromNowOrExtendsWhatIsLeft) {
    BoostMgr::Instance().Init();
    BoostTimer& timer = Timer(BoostType::Boost_x2);
    timer.AddTime(300);
    EXPECT_TRUE(timer.inUse);
    EXPECT_EQ(timer.TotalTime(), T0 + 300);
    EXPECT_EQ(timer.LastTime(), T0);
    EXPECT_EQ(LocalSave::GetString("BoostTotalTime_Boost_x2", ""), std::to_string(T0 + 300));
    EXPECT_EQ(LocalSave::GetString("BoostLastTime_Boost_x2", ""), std::to_string(T0));

    engine::Clock::AdvanceSeconds(100);
    timer.AddTime(300);  // still running: 200 left + 300
    // The extension is added to the old end, T0 + 300 + 300, and not to the present T0 + 100.
    EXPECT_EQ(timer.TotalTime(), T0 + 600);
    EXPECT_EQ(timer.LastTime(), T0);  // the save stamp is only reset from a stopped timer

    engine::Clock::AdvanceSeconds(1000);  // long over, but not checked yet
    timer.AddTime(50);
    // The timer still says inUse because no Update has run since its end at T0 + 600. Adding to
    // that end would give T0 + 650, already past, so the count starts again from now.
    EXPECT_EQ(timer.TotalTime(), T0 + 1100 + 50);
    EXPECT_EQ(timer.LastTime(), T0 + 1100);
}

// Absurd item counts stop at the furthest end a time can hold instead of wrapping round to an
// end long past, which would stop the boost at once.
TEST_F(BoostTimerTest, AddTimeSaturatesInsteadOfOverflowing) {
    BoostMgr::Instance().Init();
    BoostTimer& timer = Timer(BoostType::Boost_x2);
    // The plain 300 first makes an ordinary running timer; the next value would then overflow if
    // added to its end, and the last two are added to an end already at the limit.
    for (const std::int64_t added : {std::int64_t{300}, INT64_MAX, INT64_MAX - 1, INT64_MAX}) {
        SCOPED_TRACE(added);
        timer.AddTime(added);
        EXPECT_GT(timer.TotalTime(), T0);
        EXPECT_TRUE(timer.inUse);
    }
    EXPECT_EQ(timer.TotalTime(), INT64_MAX);
    // A full second, so that a check really runs against the extreme end time.
    Tick(1.0f);
    EXPECT_TRUE(timer.inUse) << "still running";
}

TEST_F(BoostTimerTest, ARunningTimerIsCheckedOnceASecondAndStopsAtTheFirstCheckAfterItsEnd) {
    BoostMgr::Instance().Init();
    MessageLog log({SendType::BoostTime, SendType::TotalBoostMulChange});
    Timer(BoostType::Boost_x5).AddTime(3);
    ASSERT_EQ(log.Count(SendType::TotalBoostMulChange), 1u);
    // Drops the change sent when the boost started, so the count of 1 further down belongs to the
    // stop.
    log.Clear();

    // Quarters are exact in binary, so four of them add up to exactly 1 s and the check falls on
    // the fourth frame.
    for (int i = 0; i < 3; ++i) Tick(0.25f);  // 0.75 s: no check yet
    EXPECT_TRUE(log.Of(SendType::BoostTime).empty());
    Tick(0.25f);  // the 1 s check: 2 s left
    ASSERT_EQ(log.Count(SendType::BoostTime), 1u);
    EXPECT_EQ(log.Of(SendType::BoostTime)[0].Get<std::int64_t>(1), 2);
    EXPECT_EQ(log.Of(SendType::BoostTime)[0].Get<BoostType>(0), BoostType::Boost_x5);
    EXPECT_EQ(log.Of(SendType::BoostTime)[0].Get<float>(2), 5.0f);

    Tick(1.0f);  // 1 s left
    EXPECT_TRUE(Timer(BoostType::Boost_x5).inUse);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 5.0f);
    Tick(1.0f);  // the end time itself: stopped
    EXPECT_FALSE(Timer(BoostType::Boost_x5).inUse);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0f);
    EXPECT_EQ(log.Count(SendType::TotalBoostMulChange), 1u);
    // The last report carries 0 seconds left, which already counts as ended: a boost runs while
    // its time left is above zero.
    EXPECT_EQ(log.Of(SendType::BoostTime).back().Get<std::int64_t>(1), 0);

    log.Clear();
    for (int i = 0; i < 5; ++i) Tick(1.0f);  // a stopped timer reports nothing
    EXPECT_TRUE(log.Of(SendType::BoostTime).empty());
}

TEST_F(BoostTimerTest, ARestartResumesARunningBoostAndStopsOneThatEndedWhileClosed) {
    BoostMgr::Instance().Init();
    BoostMgr::Instance().AddTime(BoostType::Boost_x2, 300);
    BoostMgr::Instance().AddTime(BoostType::Boost_x5, 3);

    // The managers forget everything but the store survives, so the 100 s pass with no timer
    // watching.
    modifiers_test::Restart();
    engine::Clock::AdvanceSeconds(100);
    // Listens before Init, because the start-up reports are sent from within it.
    MessageLog log({SendType::BoostTime});
    BoostMgr::Instance().Init();
    EXPECT_TRUE(Timer(BoostType::Boost_x2).inUse);
    EXPECT_FALSE(Timer(BoostType::Boost_x5).inUse);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 2.0f);  // from the first frame on

    // Every type reports once at start-up; the one that ended while closed is negative.
    ASSERT_EQ(log.Count(SendType::BoostTime), 9u);
    // x2 has 300 - 100 = 200 s left and x5 has 3 - 100 = -97.
    EXPECT_EQ(log.Of(SendType::BoostTime)[0].Get<std::int64_t>(1), 200);
    EXPECT_EQ(log.Of(SendType::BoostTime)[2].Get<BoostType>(0), BoostType::Boost_x5);
    EXPECT_EQ(log.Of(SendType::BoostTime)[2].Get<std::int64_t>(1), -97);
}

TEST_F(BoostTimerTest, ADamagedStoredTimeIsLoggedAndReadAsZero) {
    LocalSave::SetString("BoostTotalTime_Boost_x2", "12x4");
    LocalSave::SetString("BoostLastTime_Boost_x2", std::to_string(T0));
    engine::Log::StartCapture();
    BoostMgr::Instance().Init();
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "12x4"));
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), 0);
    // The two keys are read separately, so a bad end time does not cost the good save stamp.
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), T0);
    EXPECT_FALSE(Timer(BoostType::Boost_x2).inUse);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0f);
    // The damaged text stays until the timer is written again.
    EXPECT_EQ(LocalSave::GetString("BoostTotalTime_Boost_x2", ""), "12x4");
}

TEST_F(BoostTimerTest, StoredTimesAtEitherEndOfTheRangeNeitherOverflowNorRunForEver) {
    // Each timer gets the two extremes in opposite roles, so a plain total minus last would
    // overflow for both.
    LocalSave::SetLong("BoostTotalTime_Boost_x2", INT64_MAX);
    LocalSave::SetLong("BoostLastTime_Boost_x2", INT64_MIN);
    LocalSave::SetLong("BoostTotalTime_Boost_x5", INT64_MIN);
    LocalSave::SetLong("BoostLastTime_Boost_x5", INT64_MAX);
    engine::Log::StartCapture();
    BoostMgr::Instance().Init();
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Warning,
                                              "\"BoostTotalTime_Boost_x2\" holds the time"));
    BoostTimer& x2 = Timer(BoostType::Boost_x2);
    // The end is pulled back to the furthest time allowed from now and the save stamp is raised to
    // kFirstReleaseTime, after which their difference fits the type.
    EXPECT_EQ(x2.TotalTime(), T0 + LocalSave::kLongestRunAhead);
    EXPECT_EQ(x2.GetChange(), T0 + LocalSave::kLongestRunAhead - LocalSave::kFirstReleaseTime);
    EXPECT_EQ(Timer(BoostType::Boost_x5).GetChange(), 0);
    EXPECT_FALSE(Timer(BoostType::Boost_x5).inUse);

    // The longest boost the save can hold ends.
    engine::Clock::AdvanceSeconds(static_cast<double>(LocalSave::kLongestRunAhead) + 1);
    // One second beyond the limit and one more in the frame, enough for the once-a-second check to
    // find the boost over.
    Tick(1.0f);
    EXPECT_FALSE(x2.inUse);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0f);
}

TEST_F(BoostTimerTest, GetChangeIsTheTimeLeftAtTheLastSave) {
    struct Case {
        std::int64_t total, last, change;
    };
    const Case cases[] = {
        {T0 + 90, T0, 90},  // ran on past the save
        {T0 - 10, T0, 0},   // had ended before the save
        {T0 + 90, 0, 0},    // never saved
        {0, 0, 0},          // never ran
    };
    for (const Case& c : cases) {
        BoostTimer timer(BoostType::Boost_x10);
        timer.SetTotalTime(c.total);
        timer.SetLastTime(c.last);
        // The change is total minus last, held at zero or above. A last of 0 is special: plain
        // subtraction would turn the third case into T0 + 90 seconds of boost.
        EXPECT_EQ(timer.GetChange(), c.change) << c.total - T0 << " / " << c.last;
    }
}

}  // namespace
