/*
 * Checks how running boosts combine, expire and are saved, and when the flying reward is offered.
 * AddBoost starts or lengthens the timer of an item's type, Update ends timers as the clock moves,
 * and the total multiplier is the sum of the running types. Saving or quitting stamps the timers,
 * from which the seconds left per boost are worked out. The second fixture adds the factory
 * tables, because the flying reward also depends on an unlocked floor.
 */
#include <gtest/gtest.h>

#include "ModifiersTestSupport.h"
#include "engine/core/Clock.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/refdata/records/RefBoost.h"
#include "game/refdata/records/RefFloor.h"
#include "game/refdata/records/RefMap.h"
#include "game/refdata/records/RefProduct.h"
#include "game/refdata/records/RefUnits.h"
#include "game/refdata/records/RefWorld.h"

using game::BoostMgr;
using game::BoostType;
using game::BoostUseTime;
using game::Send;
using game::SendType;
using modifiers_test::Frame;
using modifiers_test::MessageLog;

namespace {

// Timer ends and stamps are whole seconds, so the start clock is converted once and the expected
// times are written as offsets from it.
constexpr std::int64_t T0 = static_cast<std::int64_t>(modifiers_test::kStartClock);

class BoostMgrTest : public testing::Test {
protected:
    void SetUp() override {
        modifiers_test::FreshStart();
        // Boost_x4 has a multiple of 2.5 here, which shows that the number comes from the table
        // and not from the type's name.
        modifiers_test::LoadTable<game::RefBoost>(
            "id\ttype\tmultiple\ttime\ticon\n"
            "Index\tBoostType\tMultiple\tTime\tIconStr\n"
            "1\tBoost_x2\t2\t300\tboost_x2\n"
            "2\tBoost_x5\t5\t60\tboost_x5\n"
            "3\tBoost_x10\t10\t90\tboost_x10\n"
            "4\tBoost_x4\t2.5\t30\tboost_x4\n");
    }

    static BoostMgr& Mgr() { return BoostMgr::Instance(); }
    // The clock has to move before Update, which compares the timers with the time it finds.
    static void Tick(float seconds) {
        Frame(seconds);
        Mgr().Update();
    }
};

TEST_F(BoostMgrTest, TheSameBoostBoughtTwiceRunsOnceForTheSumOfItsTimes) {
    Mgr().Init();
    Mgr().AddBoost(1, true);
    Mgr().AddBoost(1, true);
    EXPECT_EQ(Mgr().GetTotalMul(), 2.0f);
    // Two purchases of 300 seconds give one timer of 600 seconds, and the multiplier stays at 2.
    // The stock stays at zero because the items start at once.
    EXPECT_EQ(Mgr().GetTimer(BoostType::Boost_x2)->TotalTime(), T0 + 600);
    EXPECT_EQ(Mgr().GetInfo(1)->BoostBackpack(), 0);
}

TEST_F(BoostMgrTest, RunningTypesAddUpAndTheTotalIsAnnouncedOnlyWhenItChanges) {
    Mgr().Init();
    MessageLog log({SendType::TotalBoostMulChange});
    Mgr().AddBoost(1, true);  // x2 for 300 s
    Mgr().AddBoost(2, true);  // x5 for 60 s
    // Multiples are added, not multiplied: 2 + 5 = 7.
    EXPECT_EQ(Mgr().GetTotalMul(), 7.0f);
    EXPECT_EQ(Mgr().GetBoostMulDes(), "x7");
    EXPECT_EQ(log.Count(SendType::TotalBoostMulChange), 2u);
    Mgr().AddBoost(2, true);  // x5 again: longer, not stronger
    EXPECT_EQ(Mgr().GetTotalMul(), 7.0f);
    EXPECT_EQ(log.Count(SendType::TotalBoostMulChange), 2u);

    log.Clear();
    // The five-times boost was added twice, so it lasts 2 * 60 = 120 seconds. After 119 ticks it
    // still counts, and the next tick leaves just the two-times boost.
    for (int second = 1; second < 120; ++second) Tick(1.0f);
    EXPECT_EQ(Mgr().GetTotalMul(), 7.0f);
    Tick(1.0f);  // x5 ends at the 120 s check
    EXPECT_EQ(Mgr().GetTotalMul(), 2.0f);
    EXPECT_EQ(Mgr().GetBoostMulDes(), "x2");
    EXPECT_EQ(log.Count(SendType::TotalBoostMulChange), 1u);
}

TEST_F(BoostMgrTest, WithNothingRunningTheTotalIsOneAndThereIsNoLabel) {
    EXPECT_EQ(Mgr().GetTotalMul(), 1.0f);  // before Init too
    Mgr().Init();
    EXPECT_EQ(Mgr().TotalMul, 1.0f);
    EXPECT_EQ(Mgr().GetBoostMulDes(), std::nullopt);
}

TEST_F(BoostMgrTest, TheLabelWritesFractionsWithoutTrailingZeros) {
    Mgr().Init();
    Mgr().AddBoost(4, true);
    EXPECT_EQ(Mgr().GetBoostMulDes(), "x2.5");
    // Adding the two-times boost gives 2.5 + 2 = 4.5.
    Mgr().AddBoost(1, true);
    EXPECT_EQ(Mgr().GetBoostMulDes(), "x4.5");
}

TEST_F(BoostMgrTest, ATypeWithoutATableRowRunsAtOneAndUnknownItemsDoNothing) {
    Mgr().Init();
    Mgr().AddBoost(99, true);
    EXPECT_EQ(Mgr().GetTotalMul(), 1.0f);
    Mgr().AddTime(BoostType::Boost_x1000, 30);
    // The timer runs even though its type has no table row. It counts with a multiple of 1, so the
    // total does not rise.
    EXPECT_TRUE(Mgr().GetTimer(BoostType::Boost_x1000)->inUse);
    EXPECT_EQ(Mgr().GetTimer(BoostType::Boost_x1000)->multiple, 1.0f);
    EXPECT_EQ(Mgr().GetTimer(BoostType::Boost_x1000)->iconStr, "");
    EXPECT_EQ(Mgr().GetTotalMul(), 1.0f);
    EXPECT_EQ(Mgr().GetTimer(BoostType::Boost_x10)->iconStr, "boost_x10");
}

TEST_F(BoostMgrTest, SaveGameStampsTheTimersAndUseTimesAreTheSecondsLeftThenShortestFirst) {
    Mgr().Init();
    Mgr().AddBoost(3, true);                 // x10 ends at T0 + 90
    Mgr().AddTime(BoostType::Boost_x2, 20);  // x2 ends at T0 + 20
    Mgr().AddBoost(2, true);                 // x5 ends at T0 + 60
    // Only the clock moves and Update is not called, so the expired timer is still marked as
    // running when the save arrives. This checks that expired time is left out of the use times as
    // well.
    engine::Clock::AdvanceSeconds(30);       // x2 is over (not checked yet)
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(Mgr().GetTimer(BoostType::Boost_x10)->LastTime(), T0 + 30);
    EXPECT_EQ(game::LocalSave::GetString("BoostLastTime_Boost_x5", ""), std::to_string(T0 + 30));
    // At 30 seconds the five-times boost has 60 - 30 = 30 left and the ten-times boost 90 - 30 =
    // 60. The list is ordered by the seconds left, so the five-times boost comes first.
    EXPECT_EQ(Mgr().GetUseTimeDic(), (std::vector<BoostUseTime>{{5.0f, 30}, {10.0f, 60}}));

    // A timer stamped with a save before it ever ran still has no time to give.
    EXPECT_EQ(Mgr().GetTimer(BoostType::Boost_x4)->GetChange(), 0);
}

TEST_F(BoostMgrTest, BoostsSharingAMultipleEachKeepTheirSeconds) {
    // Two types get the same multiple of 2, so a result keyed by multiple would lose one of them.
    modifiers_test::LoadTable<game::RefBoost>(
        "id\ttype\tmultiple\ttime\ticon\n"
        "Index\tBoostType\tMultiple\tTime\tIconStr\n"
        "1\tBoost_x2\t2\t300\tboost_x2\n"
        "2\tBoost_x4\t2\t100\tboost_x4\n");
    Mgr().Init();
    Mgr().AddBoost(1, true);
    Mgr().AddBoost(2, true);
    // Quitting stamps the timers just as a save does. No time has passed, so the full 100 and 300
    // seconds are left.
    Mgr().QuitGame();
    EXPECT_EQ(Mgr().GetUseTimeDic(), (std::vector<BoostUseTime>{{2.0f, 100}, {2.0f, 300}}));
}

TEST_F(BoostMgrTest, HandlersAreRemovedByClearMsg) {
    Mgr().Init();
    Mgr().AddBoost(1, true);
    Mgr().ClearMsg();
    engine::Clock::AdvanceSeconds(10);
    Send::SendMsg(SendType::SaveGame);
    // The stamp still holds the moment the boost was added. Had the handler still been attached,
    // the save would have moved it ten seconds on.
    EXPECT_EQ(Mgr().GetTimer(BoostType::Boost_x2)->LastTime(), T0);
}

// The flying reward needs an unlocked floor, so these run on the shipped factory tables.
class BoostMgrFlyTest : public BoostMgrTest {
protected:
    void SetUp() override {
        // The base setup starts by resetting the game, so it has to run before the factory tables
        // are loaded.
        BoostMgrTest::SetUp();
        modifiers_test::LoadShippedTable<game::RefFloor>();
        modifiers_test::LoadShippedTable<game::RefProduct>();
        modifiers_test::LoadShippedTable<game::RefUnits>();
        modifiers_test::LoadShippedTable<game::RefAnimal>();
        modifiers_test::LoadShippedTable<game::RefWorld>();
        modifiers_test::LoadShippedTable<game::RefMap>();
    }
    static void StartFactories(bool withFloor) {
        // The level of floor 1 on map 1 is saved before the factories are initialised, so that
        // they start with that floor unlocked.
        if (withFloor) game::LocalSave::SetInt(game::SaveKeys::Floor("FLOOR_LEVEL", 1, 1), 1);
        game::CurrencyMgr::Instance().Init();
        game::FactoryMgr::Instance().Init();
        Mgr().Init();
    }
};

TEST_F(BoostMgrFlyTest, AFlyingRewardIsOfferedEverySixtySecondsAfterThePreviousOneLeft) {
    StartFactories(true);
    MessageLog log({SendType::ShowFlyReward});
    // Stops one second short of the interval, so the following tick proves the offer comes at
    // exactly 60.
    for (int i = 0; i < 59; ++i) Tick(1.0f);
    EXPECT_EQ(log.Count(SendType::ShowFlyReward), 0u);
    Tick(1.0f);
    EXPECT_EQ(log.Count(SendType::ShowFlyReward), 1u);
    EXPECT_TRUE(Mgr().IsShowFly);

    for (int i = 0; i < 200; ++i) Tick(1.0f);  // the clock stands while the offer is shown
    EXPECT_EQ(log.Count(SendType::ShowFlyReward), 1u);

    // Hiding the offer lets the clock run again from zero. None of the 200 seconds spent showing
    // it count, so the next offer needs a full 60 ticks.
    Send::SendMsg(SendType::HideFlyReward);
    EXPECT_FALSE(Mgr().IsShowFly);
    for (int i = 0; i < 59; ++i) Tick(1.0f);
    EXPECT_EQ(log.Count(SendType::ShowFlyReward), 1u);
    Tick(1.0f);
    EXPECT_EQ(log.Count(SendType::ShowFlyReward), 2u);
}

TEST_F(BoostMgrFlyTest, WithoutAnUnlockedFloorTheFlyClockStandsStill) {
    StartFactories(false);
    MessageLog log({SendType::ShowFlyReward});
    for (int i = 0; i < 120; ++i) Tick(1.0f);
    EXPECT_EQ(log.Count(SendType::ShowFlyReward), 0u);
    // The time itself stays at zero, so unlocking a floor later would not bring an offer from
    // seconds gathered beforehand.
    EXPECT_EQ(Mgr().curShowFlyTime, 0.0f);
}

}  // namespace
