/*
 * Checks a single factory's own figures: its coin store, offline earnings, merge cost, income
 * total and list of floors. A test seeds the save, lets StartWithLevels build the factories from
 * it, then drives factory 1 or 2 directly. Factory 2 often serves as the contrast, being neither
 * the current one nor one that earns.
 */
#include <gtest/gtest.h>

#include "EconomyTestSupport.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"

using economy_test::Floor;
using economy_test::StartWithLevels;
using game::FactoryInfo;
using game::FactoryMgr;
using game::LocalSave;
using game::SendType;

namespace {

class FactoryInfoTest : public ::testing::Test {
protected:
    void SetUp() override { economy_test::FreshGame(); }
    static FactoryInfo& Factory(int id) { return *FactoryMgr::Instance().GetFacotryInfoFromID(id); }
};

TEST_F(FactoryInfoTest, TheCoinStoreRoundsHalvesToEven) {
    StartWithLevels({});
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {0.4, 0}};
    for (const auto& [gain, expected] : cases) {
        // Emptied before each gain, so every case rounds from 0 and not from what the previous
        // case left.
        Factory(1).SetCoin(0);
        Factory(1).AddCoin(gain);
        EXPECT_EQ(Factory(1).Coin(), expected) << gain;
    }
}

TEST_F(FactoryInfoTest, OnlyTheCurrentFactoryAnnouncesCoinChanges) {
    StartWithLevels({});
    economy_test::MessageLog log({SendType::FactoryCoinChange});
    // Factory 1 is the current one after a plain start, so the same gain stays silent in factory 2
    // and is announced, with the factory's id, in factory 1.
    Factory(2).AddCoin(10);
    EXPECT_TRUE(log.Of(SendType::FactoryCoinChange).empty());
    Factory(1).AddCoin(10);
    auto changes = log.Of(SendType::FactoryCoinChange);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Get<int>(0), 1);
}

TEST_F(FactoryInfoTest, TheCoinStoreIsWrittenOnlyWhenSaved) {
    LocalSave::SetString("Factory_FACTORY_COIN_KEY2", "12.5");
    StartWithLevels({});
    EXPECT_EQ(Factory(2).Coin(), 12.5);  // loaded as stored, not rounded
    // AddCoin changes the amount in memory alone, so coins gained since the last SaveData are not
    // in the save.
    Factory(1).AddCoin(41);
    EXPECT_FALSE(LocalSave::HasKey("Factory_FACTORY_COIN_KEY1"));
    Factory(1).SaveData();
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1", ""), "41");
}

TEST_F(FactoryInfoTest, OfflineEarningsNeedIncomeAndTimeAway) {
    StartWithLevels({{1, 1}});  // 5 per second in factory 1, nothing in factory 2
    // No time away, negative time away and a factory without income all add nothing. The negative
    // case matters because a clock set back must not take coins.
    Factory(1).OffTimeGain(0);
    Factory(1).OffTimeGain(-300);
    Factory(2).OffTimeGain(300);
    EXPECT_EQ(Factory(1).Coin(), 0.0);
    EXPECT_EQ(Factory(2).Coin(), 0.0);

    Factory(1).OffTimeGain(300);  // 5 × 300 × 0.1
    EXPECT_EQ(Factory(1).Coin(), 150.0);
    // The share is the float 0.1, a hair above a tenth: 5 × 1 × 0.1f is just over a half.
    Factory(1).SetCoin(0);
    Factory(1).OffTimeGain(1);
    // An exact tenth would give 0.5, which rounds to the even 0; 0.1f gives about 0.5000000075,
    // which rounds up to 1.
    EXPECT_EQ(Factory(1).Coin(), 1.0);
}

TEST_F(FactoryInfoTest, TheMergeCostIsTheFirstLockedFloorsAndStaysOnceAllAreOpen) {
    StartWithLevels({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}});
    EXPECT_EQ(Factory(1).cost, 2.8e13);  // floor 10: 2 × 140 × 10^11
    EXPECT_EQ(Factory(2).cost, Floor(11).GetUnlockCost());
    Floor(10).TryUnlock(true, true);
    // With no locked floor left to price, FreshCost leaves the previous cost standing.
    Factory(1).FreshCost();
    EXPECT_EQ(Factory(1).cost, 2.8e13);

    // The save keeps the nine seeded levels and the one written when floor 10 opened, so the
    // rebuilt factory has no locked floor to price.
    economy_test::Restart();
    economy_test::StartWithLevels({});
    EXPECT_EQ(Factory(1).cost, 0.0);  // all open at construction: never set
}

TEST_F(FactoryInfoTest, UpgradableFloorsIncludeLockedOnesButNotTopLevelOnes) {
    StartWithLevels({{1, 25}, {2, 25}, {3, 25}, {4, 7}, {5, 1}, {6, 24}, {7, 3}, {8, 9}});
    // Level 25 is the top, so floors 1 to 3 drop out. Floors 4 to 8, including the one at 24, and
    // the two locked ones make 5 + 2 = 7.
    EXPECT_EQ(Factory(1).GetCanUpgradeCount(), 7);  // floors 9 and 10 are locked
    EXPECT_EQ(Factory(2).GetCanUpgradeCount(), 10);
}

TEST_F(FactoryInfoTest, IncomeTotalCountsFloorsWithALevel) {
    StartWithLevels({{1, 1}, {2, 1}});
    // At level 1 floor 1 brings 5 and floor 2 brings 50 per second; the eight locked floors add
    // nothing.
    EXPECT_EQ(Factory(1).FloorsPerSecondIncome, 5.0 + 50.0);
    EXPECT_EQ(Factory(2).FloorsPerSecondIncome, 0.0);
}

TEST_F(FactoryInfoTest, FloorsKeepTheOrderOfTheirRows) {
    StartWithLevels({});
    std::vector<int> ids;
    for (const auto& [floorId, floor] : Factory(2).FloorDic()) ids.push_back(floorId);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // Floor 11 belongs to factory 2. A factory answers null for it, so callers must check the
    // result before using it.
    EXPECT_EQ(Factory(1).GetFloorInfoFromID(11), nullptr);
}

}  // namespace
