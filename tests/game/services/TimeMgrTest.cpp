/*
 * Checks how the time manager turns frame time into whole minutes, what it saves and reports when
 * a minute is full, and how its timestamps round. The fixture initialises the manager on a reset
 * game and subscribes a listener to the mission message. Frame() advances the clock first and then
 * updates the manager, so that the update works with the new frame time.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "game/base/Subscriptions.h"
#include "game/refdata/enums/MissionType.h"
#include "game/services/TimeMgr.h"
#include "tests/support/GameHarness.h"

namespace {

using game::TimeMgr;

// Keeps the three values of each message as one tuple, so a test can compare the whole message at
// once.
struct MissionListener {
    std::vector<std::tuple<game::MissionType, double, int>> received;
    void OnMissionValueAdd(const game::Payload& payload) {
        received.emplace_back(payload.Get<game::MissionType>(0), payload.Get<double>(1),
                              payload.Get<int>(2));
    }
};

class TimeMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGame();
        TimeMgr::Instance().Init();
        subs.Add(game::SendType::MissionValueAdd, &listener, &MissionListener::OnMissionValueAdd);
    }
    void TearDown() override { testsupport::ResetGame(); }

    void Frame(float seconds, bool earning = true) {
        engine::Time::Advance(seconds);
        TimeMgr::Instance().Update(earning);
    }

    MissionListener listener;
    // Declared after listener, so it is destroyed before the object it refers to.
    game::Subscriptions subs;
};

TEST_F(TimeMgrTest, AFullMinuteDropsTheExcessSavesAndReportsPlayTime) {
    // 59.99 + 0.5 is 60.49 s: the minute is counted and countTime goes back to 0, not to 0.49.
    TimeMgr::Instance().countTime = 59.99f;
    Frame(0.5f);
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 1);
    EXPECT_EQ(TimeMgr::Instance().countTime, 0.0f);
    // The default of -1 tells a missing key from a saved count.
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt("CountMinute", -1), 1);
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0], std::make_tuple(game::MissionType::PlayTime, 1.0, 0));
}

TEST_F(TimeMgrTest, NoIncomeKeepsThePartialMinute) {
    // Only these 30 s count. Had the 40 s without income counted too, 70 s would have filled a
    // minute.
    Frame(30.0f);
    Frame(40.0f, false);
    EXPECT_FLOAT_EQ(TimeMgr::Instance().countTime, 30.0f);
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 0);
    EXPECT_TRUE(listener.received.empty());
}

TEST_F(TimeMgrTest, InitReadsTheSavedMinutes) {
    engine::KeyValueStore::Current().SetInt("CountMinute", 42);
    TimeMgr::Instance().Init();
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 42);
}

TEST(TimeStamp, RoundsHalvesToEven) {
    struct Case {
        double unixSeconds;
        std::int64_t seconds;
        std::int64_t milliseconds;
    };
    // A half goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Milliseconds
    // round by the same rule from the unrounded time, so 1.4 s is 1 s but 1400 ms.
    for (const Case& c :
         {Case{0.5, 0, 500}, Case{1.5, 2, 1500}, Case{2.5, 2, 2500}, Case{1.4, 1, 1400},
          Case{1.0000005, 1, 1000}, Case{1767225600.5, 1767225600, 1767225600500}}) {
        engine::Clock::SetUnixSeconds(c.unixSeconds);
        EXPECT_EQ(TimeMgr::GetTimeStamp(true), c.seconds) << c.unixSeconds;
        EXPECT_EQ(TimeMgr::GetTimeStamp(false), c.milliseconds) << c.unixSeconds;
    }
    engine::Clock::UseSystemClock();
}

}  // namespace
