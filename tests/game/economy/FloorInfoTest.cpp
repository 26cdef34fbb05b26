/*
 * Checks what a factory floor costs, earns and stores, using the real currency and factory
 * managers over the shipped tables. A test usually writes saved values first, starts the managers
 * with StartWithLevels, which loads them, and then acts on a floor and reads back its figures, the
 * gold, the save keys and the bus messages. That order matters, because a floor takes its level,
 * countdown and keys from the save while it loads. Gold, the save, the clock and the factory total
 * are shared by the floors, so an expected value often covers more than the floor under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "EconomyTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/refdata/enums/MissionType.h"

using economy_test::Floor;
using economy_test::StartWithLevels;
using game::CurrencyMgr;
using game::FactoryMgr;
using game::FloorState;
using game::LocalSave;
using game::SendType;

namespace {

// The managers do not exist yet when SetUp returns, so a test can still fill the save or swap a
// table before StartWithLevels builds the floors from them.
class FloorInfoTest : public ::testing::Test {
protected:
    void SetUp() override { economy_test::FreshGame(); }
    static double Gold() { return CurrencyMgr::Instance().Gold(); }
};

// Floor 2 at level 1 has GrindRate 8, so it costs 6 × 8 × 1 × 10^2 = 4800 and gains 2 × 10 × 10 =
// 200. The cases cover both ends of the level range and the step from factory 1 into factory 2,
// where the powers of ten run on with the floor id instead of starting again.
TEST_F(FloorInfoTest, UpgradeCostAndGainFollowFloorLevelAndGrindRate) {
    struct Case {
        int floorId, level;
        double upgradeCost, gain;
    };
    // Cost 6 × GrindRate × level × 10^floor; gain 2 × (7 × (level − 1) + 10) × 10^(floor − 1).
    const Case cases[] = {
        {1, 1, 60, 20},    {1, 2, 120, 34},     {1, 24, 1440, 342},       {1, 25, 1500, 356},
        {2, 1, 4800, 200}, {3, 1, 90000, 2000}, {10, 3, 3.24e13, 4.8e10}, {11, 1, 2.4e13, 2e11},
    };
    StartWithLevels({});
    for (const Case& c : cases) {
        game::FloorInfo& floor = Floor(c.floorId);
        // One floor object serves several cases in a row, so its figures are refreshed after the
        // level changes and before cost and gain are read.
        floor.SetLevel(c.level);
        floor.RefreshData();
        EXPECT_EQ(floor.GetUpgradeCost(), c.upgradeCost) << c.floorId << "@" << c.level;
        EXPECT_EQ(floor.Gain(), c.gain) << c.floorId << "@" << c.level;
    }
}

TEST_F(FloorInfoTest, IncomePerSecondUsesTheCycleTimeInFloat) {
    StartWithLevels({{1, 2}, {2, 1}, {3, 25}});
    // Level 2 runs at speed 0.55: 2 / 0.55 in float is 3.6363635, so 34 per cycle is not 9.35.
    EXPECT_EQ(Floor(1).ProductMoveTime(), 2.0f / 0.55f);
    // The cycle time is a float quotient widened to double before the division, which is where the
    // trailing digits come from. The comparison is exact, so moving the whole sum to double would
    // give 9.35 and fail.
    EXPECT_EQ(Floor(1).GetPerSecondIncome(), 9.350000334382068);
    EXPECT_EQ(Floor(2).GetPerSecondIncome(), 50.0);                // 200 every 4 s
    EXPECT_EQ(Floor(3).GetPerSecondIncome(), 44499.999336898334);  // 35600 every 0.8f s
    // The total is the sum over the open floors. Locked ones add 0, and the terms are added in
    // floor order because the doubles are compared exactly.
    EXPECT_EQ(FactoryMgr::Instance().FactorysPerSecondIncome,
              Floor(1).GetPerSecondIncome() + 50.0 + Floor(3).GetPerSecondIncome());
}

TEST_F(FloorInfoTest, ALockedFloorHasNoIncomeNoUpgradeCostAndDoesNotProduce) {
    StartWithLevels({});
    game::FloorInfo& floor = Floor(4);
    EXPECT_EQ(floor.State, FloorState::Lock);
    EXPECT_EQ(floor.GetPerSecondIncome(), 0.0);
    EXPECT_EQ(floor.GetUpgradeCost(), 0.0);
    EXPECT_EQ(floor.ProductMoveTime(), 0.0f);
    // A hundred seconds is many times the 4 s cycle of a level 1 floor, so too short a wait cannot
    // explain the missing gold.
    economy_test::Frame(100.0f);
    EXPECT_EQ(Gold(), 0.0);
}

TEST_F(FloorInfoTest, AFramePaysAtMostOneCycleAndDropsTheRest) {
    StartWithLevels({{1, 1}});  // 20 every 4 s
    economy_test::Frame(10.0f);
    EXPECT_EQ(Gold(), 20.0);
    EXPECT_EQ(Floor(1).CurTime(), 0.0f);  // the 6 s left over are gone
    // Both 3.75 and 0.25 are exact in binary, so the cycle ends precisely at 4 s. Had some of the
    // earlier 6 s been carried over, this frame would already have paid a second time.
    economy_test::Frame(3.75f);
    EXPECT_EQ(Gold(), 20.0);
    economy_test::Frame(0.25f);
    EXPECT_EQ(Gold(), 40.0);
}

TEST_F(FloorInfoTest, DoubleIncomeDoublesThePaymentButNotTheShownEarning) {
    StartWithLevels({{1, 1}, {11, 1}});  // factory 2 runs too, but is not the current one
    FactoryMgr::Instance().DoubleIncome = true;
    economy_test::MessageLog log({SendType::FloorEarnCoin});
    economy_test::Frame(4.0f);
    // At level 1 both floors complete a cycle in 4 s, and the doubling applies to the background
    // factory as well: 40 from floor 1 and 4e11 from floor 11.
    EXPECT_EQ(Gold(), 2 * 20 + 2 * 2e11);
    auto earned = log.Of(SendType::FloorEarnCoin);
    // One message for two payments: floor 11 pays without announcing it. The assertion stops the
    // test before an empty list would be indexed.
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].Get<int>(0), 1);
    // The message carries the plain gain of 20, although 40 reached the balance.
    EXPECT_EQ(earned[0].Get<double>(1), 20.0);
}

// The saved level makes the floor an open one, so the null factory is what stops the payment.
// Update reports it as an error and leaves the cycle time at 0 instead of letting it build up.
TEST_F(FloorInfoTest, AFloorWithoutFactoryPaysNothing) {
    LocalSave::SetInt("FLOOR_LEVEL_1_1", 3);
    game::FloorInfo orphan(nullptr, *game::RefFloor::GetRef(1));
    engine::Log::StartCapture();
    // Longer than the 4 s cycle of level 1, so a payment would have been due.
    engine::Time::Advance(10.0f);
    orphan.Update(1.0f);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "Factory Info is null!"));
    engine::Log::StopCapture();
    EXPECT_EQ(Gold(), 0.0);
    EXPECT_EQ(orphan.CurTime(), 0.0f);
}

// The price is 2 × the previous floor's GrindRate × 10^(floor + 1). Floor 11 therefore uses floor
// 10's rate of 180 across the factory border: 2 × 180 × 10^12 = 3.6e14.
TEST_F(FloorInfoTest, UnlockCostTakesThePreviousFloorsGrindRate) {
    StartWithLevels({});
    EXPECT_EQ(Floor(1).GetUnlockCost(), 0.0);
    EXPECT_EQ(Floor(2).GetUnlockCost(), 2000.0);    // 2 × 1 × 10^3
    EXPECT_EQ(Floor(3).GetUnlockCost(), 160000.0);  // 2 × 8 × 10^4
    EXPECT_EQ(Floor(11).GetUnlockCost(), 3.6e14);   // the first floor of factory 2 after floor 10
    EXPECT_EQ(Floor(21).GetUnlockCost(), 4.2e24);   // 2 × 210 × 10^22
    // The two questions differ. Floor 1 has a price of 0, while floor 11 counts as a free floor
    // for being first in its factory and still has a price.
    EXPECT_TRUE(Floor(1).IsFreeCost());
    EXPECT_FALSE(Floor(11).IsFreeCost());
    EXPECT_TRUE(Floor(11).IsFreeFloor());
}

TEST_F(FloorInfoTest, UnlockCostWithoutAPreviousRowIsZero) {
    // Floor 5 is the only row, so the lookup of floor 4 for its GrindRate fails. The table has to
    // be replaced before StartWithLevels, which builds the floors from it.
    economy_test::LoadFixture<game::RefFloor>(
        "floor\nFloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tTipModel\n"
        "5\t1\t3\t0\tChicken\t5\t0\n");
    // Capturing starts before the floors are built, so the error is caught whether the lookup
    // happens then or when the cost is asked for.
    engine::Log::StartCapture();
    StartWithLevels({});
    EXPECT_EQ(Floor(5).GetUnlockCost(), 0.0);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "error RefFloor key:4"));
    engine::Log::StopCapture();
}

// Level 1 costs 60, so 100 gold leaves 40. The new level must reach the floor, the save, the gain
// and the factory total within the same call.
TEST_F(FloorInfoTest, UpgradeTakesTheCostRaisesTheLevelAndAnnouncesIt) {
    StartWithLevels({{1, 1}});
    CurrencyMgr::Instance().SetGold(100);
    // UnlockFloorSuccess is listened to although none is expected: the exact list below then
    // proves that an upgrade does not announce an opening.
    economy_test::MessageLog log({SendType::TrySetTotalSecondIncome, SendType::FloorUpgrade,
                                  SendType::ShowRate, SendType::UnlockFloorSuccess});
    ASSERT_TRUE(Floor(1).TryUpgrade());
    EXPECT_EQ(Gold(), 40.0);
    EXPECT_EQ(Floor(1).Level(), 2);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_1_1", 0), 2);
    EXPECT_EQ(Floor(1).Gain(), 34.0);
    // The order is part of the check: the income total is announced before the upgrade, and the
    // rating prompt comes last.
    EXPECT_EQ(log.Types(), (std::vector<SendType>{SendType::TrySetTotalSecondIncome,
                                                  SendType::FloorUpgrade, SendType::ShowRate}));
    EXPECT_EQ(log.Of(SendType::FloorUpgrade)[0].Get<int>(0), 1);
    EXPECT_EQ(log.Of(SendType::FloorUpgrade)[0].Get<int>(1), 1);
    // The prompt carries the floor and the level just reached, 2, not the level that was paid for.
    EXPECT_EQ(log.Of(SendType::ShowRate)[0].Get<int>(0), 1);
    EXPECT_EQ(log.Of(SendType::ShowRate)[0].Get<int>(1), 2);
    EXPECT_EQ(FactoryMgr::Instance().FactorysPerSecondIncome, Floor(1).GetPerSecondIncome());
}

TEST_F(FloorInfoTest, UpgradeIsRefusedAtTheTopWithTooLittleCashAndOnALockedFloor) {
    StartWithLevels({{1, 25}, {2, 3}});
    // With this much gold, cash cannot be the reason for the first two refusals. Floor 1 stands at
    // its top level of 25 and floor 3 is locked.
    CurrencyMgr::Instance().SetGold(1e9);
    EXPECT_TRUE(Floor(1).IsMax());
    EXPECT_FALSE(Floor(1).TryUpgrade());
    EXPECT_FALSE(Floor(3).TryUpgrade());  // locked: its cost is 0, but it does not produce
    EXPECT_EQ(Floor(3).Level(), 0);
    // One short of 6 × 8 × 3 × 10^2 = 14400, which checks the border of the cash test. The refusal
    // must leave both level and gold untouched.
    CurrencyMgr::Instance().SetGold(14399);  // floor 2 at level 3 costs 14400
    EXPECT_FALSE(Floor(2).CanUpgrade());
    EXPECT_FALSE(Floor(2).TryUpgrade());
    EXPECT_EQ(Floor(2).Level(), 3);
    EXPECT_EQ(Gold(), 14399.0);
}

// The prompt is sent for floor 1 alone, on its opening as well as on its upgrades, and stops once
// floor 2 is open.
TEST_F(FloorInfoTest, TheRatingPromptFollowsTheFirstFloorUntilTheSecondOpens) {
    StartWithLevels({});
    // Enough for opening floor 2 and for both upgrades (60 and 4800), so the silence at the end
    // does not come from a refused purchase.
    CurrencyMgr::Instance().SetGold(1e6);
    economy_test::MessageLog log({SendType::ShowRate});
    Floor(1).TryUnlock(true, false);
    ASSERT_EQ(log.Of(SendType::ShowRate).size(), 1u);
    EXPECT_EQ(log.Of(SendType::ShowRate)[0].Get<int>(0), 1);
    EXPECT_EQ(log.Of(SendType::ShowRate)[0].Get<int>(1), 1);
    Floor(2).TryUnlock(true, true);
    // Drops what was logged up to the second opening, so that the last check sees the two upgrades
    // alone.
    log.Clear();
    Floor(1).TryUpgrade();
    Floor(2).TryUpgrade();
    EXPECT_TRUE(log.Of(SendType::ShowRate).empty());
}

// Follows one paid opening through its effects: gold, level, state, three kinds of message, the
// calls to the screens and a log line.
TEST_F(FloorInfoTest, OpeningAFloorAnnouncesItAndShowsItsAnimal) {
    StartWithLevels({{1, 4}});
    CurrencyMgr::Instance().SetGold(5000);
    economy_test::ViewCalls views;
    economy_test::MessageLog log(
        {SendType::UnlockFloorSuccess, SendType::MissionValueAdd, SendType::FloorUnlock});
    engine::Log::StartCapture();
    // The key has to be set before the floor opens, because the merge reveal is shown with it.
    Floor(2).SetAnimalKey("1_3");
    ASSERT_TRUE(Floor(2).TryUnlock(true, false));
    EXPECT_EQ(Gold(), 3000.0);  // the factory's merge cost
    EXPECT_EQ(Floor(2).Level(), 1);
    EXPECT_EQ(Floor(2).State, FloorState::Unlock);

    auto success = log.Of(SendType::UnlockFloorSuccess);
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0].Get<int>(0), 2);
    EXPECT_EQ(success[0].Get<FloorState>(1), FloorState::Unlock);
    auto missions = log.Of(SendType::MissionValueAdd);  // [spend, any floor, floor position]
    // Spending gold reports mission progress too, so the first of the three entries comes from the
    // payment and the two about floors follow it.
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[1].Get<game::MissionType>(0), game::MissionType::ReachFloorAny);
    EXPECT_EQ(missions[1].Get<double>(1), 2.0);
    EXPECT_EQ(missions[1].Get<int>(2), 0);
    EXPECT_EQ(missions[2].Get<game::MissionType>(0), game::MissionType::ReachFloor);
    EXPECT_EQ(missions[2].Get<double>(1), 2.0);
    EXPECT_EQ(missions[2].Get<int>(2), 1);
    EXPECT_EQ(log.Of(SendType::FloorUnlock).size(), 1u);
    // The whole list is compared, so the order counts: the reveal, then the row marked as new,
    // then the release of assets. It also shows that no AnimalReveal is sent on this path.
    EXPECT_EQ(views.calls,
              (std::vector<std::string>{"MergeReveal 1_3", "FloorRow 2 new", "ReleaseAssets"}));
    EXPECT_TRUE(engine::Log::CapturedContains("AnimalMerge:2"));
    engine::Log::StopCapture();

    // A second attempt is refused before money is taken, so the balance stays at 3000.
    EXPECT_FALSE(Floor(2).TryUnlock(true, false));  // already open
    EXPECT_EQ(Gold(), 3000.0);
}

TEST_F(FloorInfoTest, TheUnlockCountdownStartsAndIsMeasuredInMinutes) {
    engine::Clock::SetUnixSeconds(1'700'000'000);
    StartWithLevels({{1, 1}});
    economy_test::MessageLog log({SendType::RefreshFloorView});
    game::FloorInfo& floor = Floor(2);  // a 5-minute countdown
    EXPECT_EQ(floor.TotalUnlockTime, 5.0f);
    // The first call only starts the countdown: it returns false, moves the floor to WaitCutDown
    // and stores the start as Unix seconds in text form. The same call opens the floor once the
    // time is up.
    EXPECT_FALSE(floor.TryUnlock(false, true));
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);
    EXPECT_EQ(LocalSave::GetString("FLOOR_UNLOCK_TIME_2_1", ""), "1700000000");
    EXPECT_EQ(log.Of(SendType::RefreshFloorView).size(), 1u);

    engine::Clock::AdvanceSeconds(150);
    // Progress is elapsed minutes over total minutes: 150 s are 2.5 of 5, so 0.5. After 750 s the
    // ratio would be 2.5, and it is held at 1.
    EXPECT_EQ(floor.GetUnlockTimeProgress(), 0.5f);
    engine::Clock::AdvanceSeconds(600);
    EXPECT_EQ(floor.GetUnlockTimeProgress(), 1.0f);

    EXPECT_TRUE(floor.TryUnlock(false, true));
    EXPECT_EQ(floor.Level(), 1);
    // Opening resets the stored start to 0, the value that stands for no countdown.
    EXPECT_EQ(LocalSave::GetString("FLOOR_UNLOCK_TIME_2_1", ""), "0");
}

TEST_F(FloorInfoTest, TheStoredStateComesBackOnLoad) {
    LocalSave::SetInt("FLOOR_LEVEL_1_1", 7);
    LocalSave::SetInt("FLOOR_PRESTIGE_LEVEL_1_1", 1);
    LocalSave::SetString("AnimalKey_1_1", "1_2");
    LocalSave::SetString("SkinKey_1_1", "2_1");
    LocalSave::SetString("Parent_1_1", "farm");
    LocalSave::SetString("FLOOR_UNLOCK_TIME_2_1", "1700000000");
    LocalSave::SetString("FLOOR_UNLOCK_TIME_3_1", "not a time");
    engine::Log::StartCapture();
    // The empty list adds no levels of its own, so what is loaded is exactly what was written
    // above.
    StartWithLevels({});
    EXPECT_FALSE(engine::Log::CapturedContains("not a time"));  // a damaged time is quietly 0
    engine::Log::StopCapture();

    const game::FloorInfo& first = Floor(1);
    EXPECT_EQ(first.State, FloorState::Unlock);
    EXPECT_EQ(first.Level(), 7);
    // CurStepLevel is a different count from GetShowStep, which gives 2 for levels 5 to 9.
    EXPECT_EQ(first.CurStepLevel, 3);
    EXPECT_EQ(first.PrestigeLv(), 1);
    EXPECT_EQ(first.Gain(), 2 * 104.0);  // prestige doubles (6 × 7 + 10) × 2
    EXPECT_EQ(first.AnimalKey(), "1_2");
    EXPECT_EQ(first.SkinKey(), "2_1");
    EXPECT_TRUE(first.hasSkin);
    EXPECT_EQ(first.Parent(), "farm");
    // With no level saved, the stored start decides the state: a usable time makes the floor wait,
    // while the damaged one reads as 0 and leaves floor 3 locked.
    EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
    EXPECT_EQ(Floor(2).UnlockTime(), 1700000000);
    EXPECT_EQ(Floor(3).State, FloorState::Lock);
    EXPECT_EQ(Floor(3).UnlockTime(), 0);
}

// A countdown's start the game cannot have written is logged and read as the nearest it can:
// one later than now would keep a paid floor shut for as long.
TEST_F(FloorInfoTest, AStoredCountdownStartOutsideWhatTheGameWritesIsMended) {
    constexpr std::int64_t now = 1'800'000'000;
    constexpr std::int64_t first = LocalSave::kFirstReleaseTime;
    // The accepted range runs from the first release to now, both ends included, and the cases sit
    // on and just beyond those ends. A start of now + 1 is read as now and logged, while one
    // second before the release is read as the release. Zero lies outside the range but passes
    // without a warning because it means no countdown.
    const struct {
        std::string stored;
        std::int64_t read;
        bool logged;
    } cases[] = {
        {"0", 0, false},
        {"not a time", 0, false},
        {std::to_string(now - 60), now - 60, false},
        {std::to_string(now), now, false},
        {std::to_string(now + 1), now, true},
        {"9223372036854775807", now, true},
        {std::to_string(first - 1), first, true},
        {"-5", first, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new game for each case keeps the previous start out of the save. The clock must be set
        // before StartWithLevels, since the stored time is compared with now during loading.
        economy_test::FreshGame();
        engine::Clock::SetUnixSeconds(now);
        LocalSave::SetString("FLOOR_UNLOCK_TIME_2_1", c.stored);
        engine::Log::StartCapture();
        StartWithLevels({});
        EXPECT_EQ(engine::Log::CapturedContains(engine::LogLevel::Warning,
                                                "SAVE: \"FLOOR_UNLOCK_TIME_2_1\" holds the time"),
                  c.logged);
        engine::Log::StopCapture();
        EXPECT_EQ(Floor(2).UnlockTime(), c.read);
        EXPECT_EQ(Floor(2).State, c.read ? FloorState::WaitCutDown : FloorState::Lock);
    }
}

// Progress is the share of the current step already done. The first three steps span 5 levels each
// and the fourth spans 10, so level 14 gives 4 / 5 = 0.8 and level 16 gives 1 / 10 = 0.1. Level 0
// counts as the start of step 1, and level 25 shows a full bar instead of an empty one.
TEST_F(FloorInfoTest, StepsAndStarProgress) {
    StartWithLevels({});
    struct Case {
        int level, step;
        float progress;
    };
    const Case cases[] = {
        {0, 1, 0.0f},  {1, 1, 0.2f},  {4, 1, 0.8f},  {5, 2, 0.0f},  {9, 2, 0.8f},  {10, 3, 0.0f},
        {14, 3, 0.8f}, {15, 4, 0.0f}, {16, 4, 0.1f}, {24, 4, 0.9f}, {25, 5, 1.0f},
    };
    game::FloorInfo& floor = Floor(1);
    for (const Case& c : cases) {
        floor.SetLevel(c.level);
        EXPECT_EQ(floor.GetShowStep(), c.step) << c.level;
        EXPECT_EQ(floor.GetStepProgress(), c.progress) << c.level;
    }
}

// Prestige puts the level back to 1 and doubles both gain and upgrade cost, so floor 3 then costs
// 180000 and earns 4000 a cycle.
TEST_F(FloorInfoTest, PrestigeResetsToLevelOneAndDoublesForGood) {
    StartWithLevels({{1, 25}, {3, 25}});
    const double freshCost = 90000, freshGain = 2000;  // floor 3 at level 1, never prestiged
    economy_test::MessageLog log({SendType::FloorPrestigeUpgrade});
    engine::Log::StartCapture();
    Floor(3).PrestigeUpgrade();
    EXPECT_TRUE(engine::Log::CapturedContains("PrestigeUp:0003_001"));
    engine::Log::StopCapture();

    const game::FloorInfo& floor = Floor(3);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(floor.PrestigeLv(), 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_PRESTIGE_LEVEL_3_1", 0), 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_3_1", 0), 1);
    EXPECT_EQ(floor.GetUpgradeCost(), 2 * freshCost);
    EXPECT_EQ(floor.Gain(), 2 * freshGain);
    EXPECT_FALSE(floor.IsMax());
    EXPECT_EQ(log.Of(SendType::FloorPrestigeUpgrade).size(), 1u);
    // The total must be recomputed as well, since floor 3 falls from level 25 to level 1 and would
    // otherwise keep counting with its old income.
    EXPECT_EQ(FactoryMgr::Instance().FactorysPerSecondIncome,
              Floor(1).GetPerSecondIncome() + floor.GetPerSecondIncome());
    // An argument of 0 gives 2, the factor of the floor's present prestige level 1, while 3 gives
    // 2^3 = 8.
    EXPECT_EQ(floor.GetPrestigeProfit(0), 2.0);
    EXPECT_EQ(floor.GetPrestigeProfit(3), 8.0);

    // A floor can be prestiged as often as its position in the factory.
    EXPECT_FALSE(floor.IsPrestigeMax());
    Floor(1).PrestigeUpgrade();
    EXPECT_TRUE(Floor(1).IsPrestigeMax());
    // Floor 3 is at level 1 for both calls, so PrestigeUpgrade itself does not demand the top
    // level. With the first one they make three, the limit for position 3, and the gain is 2^3 ×
    // 2000 = 16000.
    Floor(3).PrestigeUpgrade();
    Floor(3).PrestigeUpgrade();
    EXPECT_TRUE(Floor(3).IsPrestigeMax());
    EXPECT_EQ(Floor(3).Gain(), 8 * freshGain);
}

// Positions run from 1 to 10 within a factory and indexes from 0 to 9. Floor 25 is the fifth of
// its factory, so position 5 and index 4, while floor 20 is still the last of the second.
TEST_F(FloorInfoTest, PositionAndIndexWithinTheFactory) {
    StartWithLevels({});
    const std::tuple<int, int, int> cases[] = {
        {1, 1, 0}, {10, 10, 9}, {11, 1, 0}, {20, 10, 9}, {25, 5, 4}};
    for (const auto& [floorId, position, index] : cases) {
        EXPECT_EQ(Floor(floorId).GetFloorID(), position) << floorId;
        EXPECT_EQ(Floor(floorId).GetFloorIndex(), index) << floorId;
    }
}

}  // namespace
