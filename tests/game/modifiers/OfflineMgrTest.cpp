/*
 * Checks how time away is measured, capped, announced and turned into income. Start puts the CEO
 * levels into the store and then starts the CEO, boost and offline managers. Leaving through
 * OnPause(true) stores the date; OnPause(false) counts the seconds since, announces them as
 * OfflineTimeGain and stores the new date. CountBoostReward is checked both on given boost lists
 * and on the boosts of the last save.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "ModifiersTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/refdata/records/RefBoost.h"
#include "game/refdata/records/RefCEO.h"
#include "game/refdata/records/RefCEOSkill.h"

using game::BoostUseTime;
using game::LocalSave;
using game::OfflineMgr;
using game::SendType;
using modifiers_test::MessageLog;

namespace {

constexpr std::int64_t T0 = static_cast<std::int64_t>(modifiers_test::kStartClock);

class OfflineMgrTest : public testing::Test {
protected:
    void SetUp() override {
        modifiers_test::FreshStart();
        // Both values count per level. Each CEO below has one of these skills, so the tests can
        // raise the time cap and the reward separately.
        modifiers_test::LoadTable<game::RefCEOSkill>(
            "id\ttype\tdesc\tadd\n"
            "Index\tCEOSkillType\tDesc\tAdd\n"
            "1\tAwayTime\t{0}\t6\n"
            "2\tAwayProfit\t{0}\t0.1\n");
        modifiers_test::LoadTable<game::RefCEO>(
            "id\tname\tskills\tweight\tcost\ticon\tdesc\tbuilding\tbuildingName\n"
            "Index\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
            "1\tA\t1\t10\t10\tceo_01\t\t1\tx\n"
            "2\tB\t2\t10\t10\tceo_02\t\t1\tx\n");
        modifiers_test::LoadTable<game::RefBoost>(
            "id\ttype\tmultiple\ttime\ticon\n"
            "Index\tBoostType\tMultiple\tTime\tIconStr\n"
            "1\tBoost_x2\t2\t100\tboost_x2\n");
    }

    // Starts the managers the offline earnings read, with the CEOs at these levels.
    static OfflineMgr& Start(int awayTimeLevel = 0, int awayProfitLevel = 0) {
        LocalSave::SetInt("CEOLv_1", awayTimeLevel);
        LocalSave::SetInt("CEOLv_2", awayProfitLevel);
        game::CEOMgr::Instance().Init();
        game::BoostMgr::Instance().Init();
        OfflineMgr::Instance().Init();
        return OfflineMgr::Instance();
    }

    // Leaves, stays away `seconds`, comes back; the seconds announced.
    static std::int64_t Away(double seconds) {
        MessageLog log({SendType::OfflineTimeGain});
        OfflineMgr::Instance().OnPause(true);
        engine::Clock::AdvanceSeconds(seconds);
        OfflineMgr::Instance().OnPause(false);
        EXPECT_EQ(log.Count(SendType::OfflineTimeGain), 1u);
        return log.Of(SendType::OfflineTimeGain).at(0).Get<std::int64_t>(0);
    }
};

TEST_F(OfflineMgrTest, TimeAwayIsCappedAtFiveMinutesPlusTheAwayTimeMinutes) {
    Start();
    EXPECT_EQ(Away(200), 200);
    EXPECT_EQ(Away(10 * 3600), 300);

    // Forgets the managers so that the next Start reads the new level.
    modifiers_test::Restart();
    Start(/*awayTimeLevel=*/5);  // 30 minutes
    // Five levels of 6 minutes make 1800 s on top of the basic 300, so ten hours count as 2100 s
    // and the 2000 s below stay uncapped.
    EXPECT_EQ(Away(10 * 3600), 30 * 60 + 300);
    EXPECT_EQ(Away(2000), 2000);
}

TEST_F(OfflineMgrTest, TheRewardMultiplierIsATenthRaisedByAwayProfit) {
    EXPECT_FLOAT_EQ(Start().GetOffTimeRewardMul(), 0.1f);
    modifiers_test::Restart();
    // The skill raises the tenth in proportion instead of being added to it: 0.1 * (1 + 5 * 0.1) =
    // 0.15.
    EXPECT_FLOAT_EQ(Start(0, /*awayProfitLevel=*/5).GetOffTimeRewardMul(), 0.15f);
}

TEST_F(OfflineMgrTest, ReturningStoresTheTimeLogsItAndOpensTheWindowFromFiveMinutesOn) {
    OfflineMgr& offline = Start();
    std::vector<std::string> calls;
    MessageLog log({SendType::OfflineTimeGain});
    offline.openOfflineWindow = [&](std::int64_t seconds) {
        // The factories have been credited by then.
        EXPECT_EQ(log.Count(SendType::OfflineTimeGain), 1u);
        calls.push_back("window " + std::to_string(seconds));
    };

    offline.OnPause(true);
    EXPECT_EQ(LocalSave::GetString("OfflineDate", ""), std::to_string(T0));
    // One second short of the window's threshold: the time is still logged and announced, but no
    // window opens.
    engine::Clock::AdvanceSeconds(299);
    engine::Log::StartCapture();
    offline.OnPause(false);
    EXPECT_TRUE(engine::Log::CapturedContains("OffTime :299"));
    EXPECT_TRUE(calls.empty());
    // Coming back moves the stored date as well, so the same absence cannot be counted twice.
    EXPECT_EQ(offline.OfflineDate(), T0 + 299);

    log.Clear();
    offline.OnPause(true);
    engine::Clock::AdvanceSeconds(3600);
    offline.OnPause(false);
    // The hour is capped to 300 s, which still reaches the threshold. The window gets the capped
    // seconds, not the real ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"window 300"}));
}

TEST_F(OfflineMgrTest, FirstStartSameSecondAndBeforeInitCountNothing) {
    MessageLog log({SendType::OfflineTimeGain});
    OfflineMgr::Instance().OnPause(true);  // before Init: ignored
    OfflineMgr::Instance().OnPause(false);
    EXPECT_EQ(log.Count(SendType::OfflineTimeGain), 0u);
    EXPECT_FALSE(LocalSave::HasKey("OfflineDate"));

    OfflineMgr& offline = Start();
    // A date of 0 means there was no earlier session. Taken as a real time it would count as an
    // absence since 1970 and pay the full cap.
    offline.OnPause(false);  // first start ever: OfflineDate is 0
    ASSERT_EQ(log.Count(SendType::OfflineTimeGain), 1u);
    EXPECT_EQ(log.Of(SendType::OfflineTimeGain)[0].Get<std::int64_t>(0), 0);

    // Dates are kept in whole seconds, so both ends of this absence fall on T0.
    EXPECT_EQ(Away(0.4), 0);  // focus lost and back within the second
}

TEST_F(OfflineMgrTest, AClockSetBackwardsCreditsNothingAndOpensNoWindow) {
    OfflineMgr& offline = Start();
    bool opened = false;
    offline.openOfflineWindow = [&](std::int64_t) { opened = true; };
    // The negative seconds are announced as they are; the reward and the window are what must hold
    // at nothing.
    std::int64_t away = Away(-3600);
    EXPECT_LT(away, 0);
    EXPECT_FALSE(opened);
    EXPECT_EQ(offline.CountBoostReward(10.0, away), 0.0);
    EXPECT_EQ(offline.OfflineDate(), T0 - 3600);  // counted from here next time
}

TEST_F(OfflineMgrTest, ADamagedStoredDateIsLoggedAndReadAsZero) {
    LocalSave::SetString("OfflineDate", "yesterday");
    engine::Log::StartCapture();
    OfflineMgr& offline = Start();
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "yesterday"));
    EXPECT_EQ(offline.OfflineDate(), 0);
    // The unreadable date becomes 0 and is then treated like a first start.
    EXPECT_EQ(offline.CountOffTime(), 0);
}

TEST_F(OfflineMgrTest, AStoredDateAtEitherEndOfTheRangeCountsAsTheNearestSoundTime) {
    // The lowest date is moved up to a time still long past, so the cap gives 300. The highest is
    // moved down to kLongestRunAhead from now and comes out negative, as the cap has no lower
    // side.
    const struct {
        std::int64_t stored;
        std::int64_t offTime;  // capped at five minutes
    } cases[] = {{INT64_MIN, 300}, {INT64_MAX, -LocalSave::kLongestRunAhead}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Overwrites the date the previous round stored on its return; the Init inside Start then
        // reads it without a Restart.
        LocalSave::SetLong("OfflineDate", c.stored);
        engine::Log::StartCapture();
        OfflineMgr& offline = Start();
        EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Warning, "\"OfflineDate\""));
        EXPECT_EQ(offline.CountOffTime(), c.offTime);
        MessageLog log({SendType::OfflineTimeGain});
        offline.OnPause(false);  // back without having left: the stored date counts
        EXPECT_EQ(log.Of(SendType::OfflineTimeGain).at(0).Get<std::int64_t>(0), c.offTime);
    }
}

TEST_F(OfflineMgrTest, BoostAwareIncomeForNoneOneAndSeveralBoosts) {
    struct Case {
        const char* name;
        std::vector<BoostUseTime> boosts;
        std::int64_t time;
        double reward;
    };
    // At an income of 10, multiples of boosts running together are added, and a stretch with none
    // pays at 1. For x2 and x5 over 500 s that is 7000 + 10000 + 2000 = 19000. The boosts are
    // listed with the shortest first.
    const Case cases[] = {
        {"no boost", {}, 300, 3000},
        {"x2 ends before the return", {{2, 100}}, 300, 2 * 10 * 100 + 10 * 200},
        {"x2 outlasts the absence", {{2, 500}}, 300, 2 * 10 * 300},
        // x2 and x5 run 100 s together (x7), then x5 alone 200 s, then 200 s unboosted.
        {"x2 and x5", {{2, 100}, {5, 300}}, 500, 7 * 10 * 100 + 5 * 10 * 200 + 10 * 200},
        {"both outlast it", {{2, 100}, {5, 300}}, 60, 7 * 10 * 60},
        {"return while the second runs", {{2, 100}, {5, 300}}, 250, 7 * 10 * 100 + 5 * 10 * 150},
        {"equal seconds", {{2, 100}, {5, 100}}, 300, 7 * 10 * 100 + 10 * 200},
        {"no time", {{2, 100}}, 0, 0},
        {"negative time", {}, -50, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(OfflineMgr::CountBoostReward(10.0, c.time, c.boosts), c.reward) << c.name;
}

TEST_F(OfflineMgrTest, EverySecondAwayIsPaidOnceAtTheBoostsStillRunning) {
    // The fixed seed gives the same 200 rounds on every run, so a failure can be repeated from its
    // round number.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<BoostUseTime> boosts;
        // One to six boosts; the case of none is in the table above.
        const int count = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < count; ++i)
            boosts.push_back({static_cast<float>(2 + random() % 50),
                              static_cast<std::int64_t>(1 + random() % 400)});
        // Puts the shortest boost first, the order the cases above use too.
        std::stable_sort(boosts.begin(), boosts.end(),
                         [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
        // Up to 499 s against boosts of up to 400 s, so some absences outlast all their boosts and
        // others end while some still run.
        const auto time = static_cast<std::int64_t>(random() % 500);

        // The slow but plain count: a boost of 100 s covers seconds 0 to 99, and every second pays
        // the sum of the multiples running in it, or 1 if there are none. These are small whole
        // numbers, so the sum is exact and can be compared closely.
        double expected = 0.0;
        for (std::int64_t second = 0; second < time; ++second) {
            float running = 0.0f;
            for (const BoostUseTime& boost : boosts)
                if (second < boost.seconds) running += boost.multiple;
            expected += 3.0 * (running > 0.0f ? running : 1.0f);
        }
        EXPECT_DOUBLE_EQ(OfflineMgr::CountBoostReward(3.0, time, boosts), expected) << round;
    }
}

TEST_F(OfflineMgrTest, CountBoostRewardUsesTheBoostsOfTheLastSave) {
    OfflineMgr& offline = Start();
    game::BoostMgr::Instance().AddBoost(1, true);  // x2 for 100 s
    // Stamps the boosts as saved with their full 100 s left. The reward is then 2 * 10 * 100 for
    // the boosted part and 10 * 200 for the rest.
    game::BoostMgr::Instance().QuitGame();
    EXPECT_DOUBLE_EQ(offline.CountBoostReward(10.0, 300), 4000.0);
}

}  // namespace
