/*
 * Drives FactoryMgr through saved keys, small reference tables and Send messages, then checks
 * grouping, production, offline coins, double income and saving. Tests that need a special table
 * or stored key set it first and call StartWithLevels afterwards, since the manager takes up both
 * at start. Frame then moves time on and lets floors pay into CurrencyMgr, while messages trigger
 * the offline gain, the income boost, the save and the resummed total. The manager, the currency
 * and the save are shared singletons, so the fixture starts a fresh game before each test.
 */
#include <gtest/gtest.h>

#include "EconomyTestSupport.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/refdata/records/RefFloor.h"
#include "game/refdata/records/RefWorld.h"

using economy_test::Floor;
using economy_test::Frame;
using economy_test::StartWithLevels;
using game::FactoryMgr;
using game::LocalSave;
using game::Payload;
using game::Send;
using game::SendType;

namespace {

// The first line names the table and the second its columns. Rows appended to it need seven
// tab-separated cells in this order and a closing line break.
constexpr std::string_view kFloorColumns =
    "floor\nFloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tTipModel\n";

FactoryMgr& Mgr() {
    return FactoryMgr::Instance();
}
double Gold() {
    return game::CurrencyMgr::Instance().Gold();
}

class FactoryMgrTest : public ::testing::Test {
protected:
    void SetUp() override { economy_test::FreshGame(); }
};

TEST_F(FactoryMgrTest, FactoriesAreGroupedInOrderOfFirstAppearance) {
    // Factory 2 comes first and its rows are split by a row of factory 1, so neither sorting by ID
    // nor grouping only adjacent rows would give the expected order.
    economy_test::LoadFixture<game::RefFloor>(std::string(kFloorColumns) +
                                              "11\t2\t1\t0\tCow\t1\t0\n"
                                              "1\t1\t1\t0\tChicken\t1\t0\n"
                                              "12\t2\t1\t0\tCow\t2\t0\n"
                                              "2\t1\t1\t0\tChicken\t2\t0\n");
    StartWithLevels({});
    std::vector<int> factories;
    for (const auto& [id, factory] : Mgr().FactoryDic()) factories.push_back(id);
    EXPECT_EQ(factories, (std::vector<int>{2, 1}));
    std::vector<int> floors;
    for (const auto& [id, floor] : Mgr().GetFacotryInfoFromID(2)->FloorDic()) floors.push_back(id);
    EXPECT_EQ(floors, (std::vector<int>{11, 12}));
}

TEST_F(FactoryMgrTest, AFreshSaveStartsInTheFirstFactoryOfTheFirstWorld) {
    StartWithLevels({});
    EXPECT_EQ(Mgr().CurFactoryID(), 1);
    EXPECT_EQ(Mgr().CurWorldID(), 100);
    ASSERT_NE(Mgr().RefWorld(), nullptr);
    EXPECT_EQ(Mgr().RefWorld()->EndFactory, 3);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 0.0);
    EXPECT_EQ(Mgr().GetUnlcokFloorCount(), 0);
    EXPECT_FALSE(Mgr().DoubleIncome);
    // With no boost running, the remaining time reads as the full 300 seconds rather than 0.
    EXPECT_EQ(Mgr().GetIncomeTime(), 300);
}

TEST_F(FactoryMgrTest, TheStoredCurrentFactoryIsUsed) {
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 2);
    // Floors 11 and 12 belong to factory 2 and floor 1 does not, so the count is 2. The next
    // closed floor there is 13, and its unlock cost is the merge cost.
    StartWithLevels({{1, 1}, {11, 1}, {12, 3}});
    EXPECT_TRUE(Mgr().IsCurrntChooseFactory(2));
    EXPECT_EQ(Mgr().GetUnlcokFloorCount(), 2);
    EXPECT_EQ(Mgr().GetMergeCost(), Floor(13).GetUnlockCost());
}

TEST_F(FactoryMgrTest, OnlyTheCurrentWorldProducesButEveryFactoryEarnsOffline) {
    economy_test::LoadFixture<game::RefFloor>(std::string(kFloorColumns) +
                                              "1\t1\t1\t0\tChicken\t1\t0\n"
                                              "31\t4\t1\t0\tCow\t1\t0\n");
    StartWithLevels({{1, 1}, {31, 1}});
    // Four seconds is exactly one cycle at level 1, worth 20. Factory 4 lies past EndFactory 3 of
    // the current world, so its floor does not even advance its timer.
    Frame(4.0f);
    EXPECT_EQ(Gold(), 20.0);  // floor 31 of factory 4 stands still
    EXPECT_EQ(Floor(31).CurTime(), 0.0f);

    Send::SendMsg(SendType::OfflineTimeGain, {Payload::Long(100)});
    EXPECT_EQ(Mgr().GetFacotryInfoFromID(1)->Coin(), 50.0);          // 5 per second × 100 s × 0.1
    // Floor 31 earns 2 × 10 × 10^30 = 2e31 per 4 s cycle, and 5e30 × 100 s × 0.1 = 5e31. Powers
    // this large are not exact in a double, hence the tolerance.
    EXPECT_NEAR(Mgr().GetFacotryInfoFromID(4)->Coin(), 5e31, 1e25);  // 5e30 per second
}

TEST_F(FactoryMgrTest, WithoutACurrentWorldRowEveryFactoryProduces) {
    LocalSave::SetInt("CUR_WORLD_ID_KEY", 999);
    economy_test::LoadFixture<game::RefFloor>(std::string(kFloorColumns) +
                                              "1\t1\t1\t0\tChicken\t1\t0\n"
                                              "31\t4\t1\t0\tCow\t1\t0\n");
    // Capturing has to begin before the start, because the missing world row is reported while the
    // game loads.
    engine::Log::StartCapture();
    StartWithLevels({{1, 1}, {31, 1}});
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "error RefWorld key:999"));
    engine::Log::StopCapture();
    Frame(4.0f);
    EXPECT_EQ(Gold(), 20.0 + Floor(31).Gain());
}

TEST_F(FactoryMgrTest, DoubleIncomeRunsFiveMinutesFromItsLatestStart) {
    StartWithLevels({{1, 1}});
    economy_test::MessageLog log({SendType::DoubleIncomeOpen});
    Send::SendMsg(SendType::OnDoubleIncomeOpen);
    EXPECT_TRUE(Mgr().DoubleIncome);
    Frame(4.0f);
    EXPECT_EQ(Gold(), 40.0);
    // 4 + 196 = 200 seconds of the 300 have passed, which leaves 100.
    Frame(196.0f);
    EXPECT_EQ(Mgr().GetIncomeTime(), 100);

    Send::SendMsg(SendType::OnDoubleIncomeOpen);  // restarts, does not add up
    EXPECT_EQ(Mgr().GetIncomeTime(), 300);
    Frame(299.0f);
    EXPECT_TRUE(Mgr().DoubleIncome);
    EXPECT_EQ(Mgr().GetIncomeTime(), 1);
    Frame(1.0f);
    EXPECT_FALSE(Mgr().DoubleIncome);
    EXPECT_EQ(Mgr().GetIncomeTime(), 300);

    auto sent = log.Of(SendType::DoubleIncomeOpen);
    // One message for each start and one for the end. The restart announces true again without a
    // false in between.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(sent[0].Get<bool>(0));
    EXPECT_TRUE(sent[1].Get<bool>(0));
    EXPECT_FALSE(sent[2].Get<bool>(0));

    // The last frame left floor 1 one second into its cycle. Another 4 s makes 5 s, which still
    // pays a single cycle, now at the plain 20.
    const double before = Gold();
    Frame(4.0f);
    EXPECT_EQ(Gold(), before + 20.0);
}

TEST_F(FactoryMgrTest, TheWorldOfAFactoryIsTheFirstRowReachingIt) {
    economy_test::LoadFixture<game::RefWorld>(
        "world\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n"
        "100\t1\tA\t1\t3\n200\t2\tB\t4\t6\n");
    // A row is matched by its EndFactory, and the answer is its Index, not its WorldID: factory 3
    // still fits the row ending at 3, while 4 needs the next one. Factory 9 lies beyond both rows
    // and falls back to the last.
    const std::pair<int, int> cases[] = {{1, 100}, {3, 100}, {4, 200}, {6, 200}, {9, 200}};
    for (const auto& [factory, world] : cases)
        EXPECT_EQ(Mgr().GetWorldID(factory), world) << factory;
    // With no rows there is no last world to fall back to, so the answer is 0.
    game::RefWorld::cacheMap.clear();
    EXPECT_EQ(Mgr().GetWorldID(1), 0);
}

TEST_F(FactoryMgrTest, SavingWritesEveryFactorysCoins) {
    StartWithLevels({});
    Mgr().GetFacotryInfoFromID(1)->AddCoin(12);
    Mgr().GetFacotryInfoFromID(3)->AddCoin(30);
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1", ""), "12");
    // Factory 2 earned nothing and is still written, as "0".
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY2", ""), "0");
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY3", ""), "30");

    Mgr().Clear();  // no longer listening
    // The factory stays reachable after Clear and now holds 13 coins, so a stored "12" shows that
    // the second SaveGame went unheard.
    Mgr().GetFacotryInfoFromID(1)->AddCoin(1);
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1", ""), "12");
}

TEST_F(FactoryMgrTest, TheIncomeTotalIsResummedWhenAsked) {
    StartWithLevels({{1, 1}, {11, 1}});
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 5.0 + Floor(11).GetPerSecondIncome());
    // Zeroing the total first shows that the message rebuilds it from the floors instead of adding
    // to the old value. Floor 11 counts although its factory is not the current one.
    Mgr().FactorysPerSecondIncome = 0;
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 5.0 + Floor(11).GetPerSecondIncome());
}

TEST_F(FactoryMgrTest, AMissingFactoryIsLoggedAndAnsweredNeutrally) {
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 7);
    // The stored ID 7 has no factory in the table. The start accepts it, and each query on the
    // current factory has to cope with the null result.
    StartWithLevels({});
    engine::Log::StartCapture();
    EXPECT_EQ(Mgr().GetFacotryInfoFromID(7), nullptr);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "FactoryInfo is null: 7"));
    engine::Log::StopCapture();
    EXPECT_EQ(Mgr().GetUnlcokFloorCount(), 0);
    EXPECT_FALSE(Mgr().MergeCheck(""));
    EXPECT_EQ(Mgr().GetMergeCost(), 0.0);
    EXPECT_EQ(Mgr().GetFusionInfo(1), nullptr);
    EXPECT_TRUE(Mgr().GetUnlockFlyAnimal().empty());
    Mgr().FloorUnlock("1_2", false);
    // The key still reads as the fallback ",", so the unlock of "1_2" was not recorded.
    EXPECT_EQ(LocalSave::GetString("MergeKey", ","), ",");
}

}  // namespace
