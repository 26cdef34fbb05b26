// The real start-up, headless, on the shipped tables: boosts, a CEO and the time away across
// focus loss, quit and a restart an hour later.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/MissionMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "tests/support/GameHarness.h"

using game::BoostMgr;
using game::BoostType;
using game::FactoryMgr;

namespace {

constexpr double kStart = 1'700'000'000.0;
constexpr auto T0 = static_cast<std::int64_t>(kStart);

class ModifiersRunTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearCapture();
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::Log::ClearCapture(); }

    // Boots with the wall clock pinned, so only the test moves it.
    static void Boot(testsupport::HeadlessGame& game) {
        engine::Clock::SetUnixSeconds(kStart);
        ASSERT_TRUE(game.RunUntilMain());
    }
    static game::FactoryInfo& Factory() { return *FactoryMgr::Instance().GetFacotryInfoFromID(1); }
};

TEST_F(ModifiersRunTest, ABoostAndACEOCarryAcrossAQuitAndARestartAnHourLater) {
    testsupport::HeadlessGame game;
    Boot(game);
    EXPECT_TRUE(engine::Log::CapturedContains("OffTime :0"));  // first start ever
    FactoryMgr::Instance().FloorUnlock("1_2", false);          // the first floor is free
    game::CEOMgr::Instance().RandomHire();                     // the first hire too: 王大叔
    ASSERT_EQ(game::CEOMgr::Instance().GetInfo(1)->Lv(), 1);
    BoostMgr::Instance().AddBoost(1, true);  // x2 for an hour, twice
    BoostMgr::Instance().AddBoost(1, true);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 2.0f);

    game.RunSeconds(10);
    engine::Clock::AdvanceSeconds(10);
    game.Quit();
    EXPECT_EQ(game::LocalSave::GetString("OfflineDate", ""), std::to_string(T0 + 10));
    EXPECT_EQ(game::LocalSave::GetString("BoostLastTime_Boost_x2", ""), std::to_string(T0 + 10));
    EXPECT_EQ(game::LocalSave::GetString("BoostTotalTime_Boost_x2", ""), std::to_string(T0 + 7200));

    engine::Clock::AdvanceSeconds(3600);
    engine::Log::ClearCapture();
    ASSERT_TRUE(game.Restart());

    // The boost ran on while the game was closed.
    game::BoostTimer& x2 = *BoostMgr::Instance().GetTimer(BoostType::Boost_x2);
    EXPECT_TRUE(x2.inUse);
    EXPECT_EQ(x2.OffestTime, 7200 - 3610);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 2.0f);
    // Away an hour, counted up to 300 s plus the CEO's 6 minutes.
    EXPECT_TRUE(engine::Log::CapturedContains("OffTime :660"));
    // 660 s at x2 (the boost had 7190 s left at the save), a tenth of it paid, and the
    // running x2 once more on top. Floor 1 pays 20 every 4 s, +4 % for the CEO.
    const double income = Factory().FloorsPerSecondIncome;
    EXPECT_NEAR(income, 5.2, 1e-6);
    const double reward = game::OfflineMgr::Instance().CountBoostReward(income, 660);
    EXPECT_DOUBLE_EQ(reward, 2.0 * income * 660);
    EXPECT_EQ(Factory().Coin(), std::nearbyint(2.0 * (reward * static_cast<double>(0.1f))));
    std::cout << "income/s " << income << ", boost left " << x2.OffestTime << " s, away " << 660
              << " s, factory credit " << Factory().Coin() << "\n";
}

TEST_F(ModifiersRunTest, FocusLossStoresTheTimeAndSavesAndItsReturnCountsTheTimeAway) {
    testsupport::HeadlessGame game;
    Boot(game);
    BoostMgr::Instance().AddBoost(4, true);  // x10 for 900 s
    engine::Clock::AdvanceSeconds(30);
    game.LoseFocus();
    EXPECT_EQ(game::OfflineMgr::Instance().OfflineDate(), T0 + 30);
    EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x10)->LastTime(), T0 + 30);

    engine::Clock::AdvanceSeconds(200);
    game.host().InjectFocus(true);
    game.RunFrames(1);
    EXPECT_TRUE(engine::Log::CapturedContains("OffTime :200"));
    EXPECT_EQ(game::OfflineMgr::Instance().OfflineDate(), T0 + 230);
}

TEST_F(ModifiersRunTest, StartUpFillsTheMissionSlotsFromTheShippedTable) {
    testsupport::HeadlessGame game;
    Boot(game);
    game::MissionMgr& missions = game::MissionMgr::Instance();
    EXPECT_EQ(missions.GetMissionInfo(0)->DataID(), 1);   // UnlockFactory
    EXPECT_EQ(missions.GetMissionInfo(1)->DataID(), 6);   // ReachFloor
    EXPECT_EQ(missions.GetMissionInfo(2)->DataID(), 10);  // ReachFloorAny
    FactoryMgr::Instance().FloorUnlock("1_2", false);
    // Floor 1 reached: neither ReachFloor (3) nor ReachFloorAny (2) is done yet.
    EXPECT_EQ(missions.GetMissionInfo(2)->CurValue(), 1.0);
    EXPECT_EQ(missions.CompleteCount, 0);
}

}  // namespace
