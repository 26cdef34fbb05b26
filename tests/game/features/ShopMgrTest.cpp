/*
 * Plays out shop purchases against the real managers and judges them by balances, toasts, bus
 * messages and boost timers. Start loads a shop table when rows are given and then runs ShopMgr's
 * Init; Item and Ids read back from that same manager. Tests that pass no rows use the table SetUp
 * leaves behind, with ids such as 101 and 201. A purchase runs either through TryBuy on an item or
 * through a TryUnLockItem message. Balances and the income rate are set after Start and before the
 * purchase they decide.
 */
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/ShopMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/refdata/records/RefShop.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::CurrencyMgr;
using game::ItemType;
using game::Payload;
using game::Send;
using game::SendType;
using game::ShopItemInfo;
using game::ShopItemState;
using game::ShopMgr;

namespace {

constexpr std::string_view kShopColumns =
    "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n";

class ShopMgrTest : public testing::Test {
protected:
    void SetUp() override {
        features_test::FreshGame();
        CurrencyMgr::Instance().Init();
        game::BoostMgr::Instance().Init();
    }

    // May be called again within a test: loading clears the previous rows, and Init then rebuilds
    // the items from the new ones.
    static ShopMgr& Start(std::string_view rows = {}) {
        if (!rows.empty())
            modifiers_test::LoadTable<game::RefShop>(std::string(kShopColumns) + std::string(rows));
        ShopMgr::Instance().Init();
        return ShopMgr::Instance();
    }
    // Throws on an unknown id, so a wrong id in a test fails with its number instead of
    // dereferencing null.
    static ShopItemInfo& Item(int id) {
        ShopItemInfo* item = ShopMgr::Instance().GetItemInfo(id);
        if (!item) throw std::runtime_error("no shop item " + std::to_string(id));
        return *item;
    }
    static std::vector<int> Ids(ItemType type) {
        std::vector<int> ids;
        for (const ShopItemInfo* item : ShopMgr::Instance().GetTypeList(type))
            ids.push_back(item->refShop.ItemId);
        return ids;
    }

    // Records what the views were asked to show. Tests compare the whole list, so an extra toast
    // fails them as much as a missing one.
    features_test::ViewCalls views;
};

TEST_F(ShopMgrTest, ItemsAreGroupedByKindInTableOrder) {
    // The ids are out of order on purpose: {5, 1} can come from table order but not from sorting
    // by id.
    Start(
        "5\tDiamond\tBoost\t10\t1\tb\n3\tDiamond\tTimeWarp\t10\t60\tt\n1\tDiamond\tBoost\t10\t2\tc"
        "\n");
    EXPECT_EQ(Ids(ItemType::Boost), (std::vector<int>{5, 1}));
    EXPECT_EQ(Ids(ItemType::TimeWarp), (std::vector<int>{3}));

    // With the time warp row gone, a second Init has to drop item 3 from its group rather than add
    // to the old list.
    Start("5\tDiamond\tBoost\t10\t1\tb\n");
    EXPECT_TRUE(Ids(ItemType::TimeWarp).empty());
}

TEST_F(ShopMgrTest, AnUnknownItemIsNone) {
    Start();
    engine::Log::StartCapture();
    EXPECT_EQ(ShopMgr::Instance().GetItemInfo(999), nullptr);
    EXPECT_TRUE(engine::Log::CapturedContains("error RefShop key:999"));
    engine::Log::StopCapture();
}

TEST_F(ShopMgrTest, TheStateComesFromTheStoreOnlyWhenTheItemIsMade) {
    // The keys are written before Start because the state is read when the items are made. Item
    // 103 has no unlock flag, yet being the stored item in use is enough for InUse; 104 has
    // neither key and stays locked.
    game::LocalSave::SetBool("UnLockItemId101", true);
    game::LocalSave::SetBool("UnLockItemId102", true);
    game::LocalSave::SetInt("UseItemID", 103);
    Start();
    EXPECT_EQ(Item(101).itemState, ShopItemState::CanUse);
    EXPECT_EQ(Item(102).itemState, ShopItemState::CanUse);
    EXPECT_EQ(Item(103).itemState, ShopItemState::InUse);
    EXPECT_EQ(Item(104).itemState, ShopItemState::Lock);
}

TEST_F(ShopMgrTest, EachConditionIsCheckedAgainstTheBalances) {
    Start(
        "1\tNone\tTimeWarp\t0\t60\t-\n2\tGold\tTimeWarp\t500\t60\t-"
        "\n3\tDiamond\tTimeWarp\t20\t60\t-\n"
        "4\tTask\tTimeWarp\t8\t60\t-\n5\tAD\tTimeWarp\t0\t60\t-\n");
    // One below each price here and exactly the price further down, which pins the comparison as
    // balance >= Param.
    CurrencyMgr::Instance().SetGold(499);
    CurrencyMgr::Instance().SetDiamond(19);
    engine::Log::StartCapture();
    EXPECT_TRUE(Item(1).CanUnLock());
    EXPECT_FALSE(Item(2).CanUnLock());
    EXPECT_FALSE(Item(3).CanUnLock());
    // For a Task row Param is a task id, not a price. Task 8 is not found here, so the condition
    // is logged and counts as unmet.
    EXPECT_FALSE(Item(4).CanUnLock());
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "taskinfo is null:8"));
    // AD has no check of its own, so it ends in the logged fallback and cannot be unlocked this
    // way.
    EXPECT_FALSE(Item(5).CanUnLock());
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "not define type:AD"));
    engine::Log::StopCapture();

    CurrencyMgr::Instance().SetGold(500);
    CurrencyMgr::Instance().SetDiamond(20);
    EXPECT_TRUE(Item(2).CanUnLock());
    EXPECT_TRUE(Item(3).CanUnLock());
}

TEST_F(ShopMgrTest, ATimeWarpPaysTheWorldsIncomeForItsSeconds) {
    Start("7\tDiamond\tTimeWarp\t35\t300\t5分钟\n");
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 12.0;
    CurrencyMgr::Instance().SetDiamond(40);
    modifiers_test::MessageLog log({SendType::ShowFlyCoin, SendType::UnLockItemSuccess});
    const engine::Vec3 row{0.5f, -1.0f, 0.0f};

    EXPECT_TRUE(Item(7).TryBuy(row));
    // 12 a second for 300 s gives 3600, shown as 3.6K in the toast, and the price takes 40 - 35 =
    // 5 diamonds.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 3600.0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5.0);
    EXPECT_EQ(views.calls, std::vector<std::string>{"Tip 获得{0}现金！ [3.6K]"});
    const auto coins = log.Of(SendType::ShowFlyCoin);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].Get<game::CurrencyType>(0), game::CurrencyType::Cash);
    EXPECT_EQ(coins[0].Get<engine::Vec3>(1), row);
    EXPECT_EQ(coins[0].Get<std::int32_t>(2), 20);
    ASSERT_EQ(log.Count(SendType::UnLockItemSuccess), 1u);
    // The message carries the item's state, which a time warp purchase leaves at Lock, so the item
    // can be bought again.
    EXPECT_EQ(log.Of(SendType::UnLockItemSuccess)[0].Get<ShopItemState>(0), ShopItemState::Lock);
}

TEST_F(ShopMgrTest, ABoostStartsAtOnceAndEveryPurchaseExtendsIt) {
    Start();
    CurrencyMgr::Instance().SetDiamond(50);
    modifiers_test::MessageLog log({SendType::ShowFlyCoin});
    // The reference is held across both purchases, since the second one extends this same timer.
    const game::BoostTimer& timer = *game::BoostMgr::Instance().GetTimer(game::BoostType::Boost_x2);

    EXPECT_TRUE(Item(201).TryBuy({}));
    EXPECT_TRUE(timer.inUse);
    // TotalTime is an end time on the wall clock, so the start clock is taken off to get seconds.
    // The clock stands still here, so the second hour lands exactly at 7200.
    EXPECT_EQ(timer.TotalTime() - static_cast<std::int64_t>(modifiers_test::kStartClock), 3600);
    EXPECT_TRUE(Item(201).TryBuy({}));
    EXPECT_EQ(timer.TotalTime() - static_cast<std::int64_t>(modifiers_test::kStartClock), 7200);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);  // priced at the balance the second time
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 2.0f);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"Tip 获得{0}加成！ [2倍收益 1小时]",
                                                     "Tip 获得{0}加成！ [2倍收益 1小时]"}));
    // Flying coins belong to cash gains; a boost shows its toast alone.
    EXPECT_EQ(log.Count(SendType::ShowFlyCoin), 0u);
    EXPECT_EQ(Item(201).itemState, ShopItemState::Lock);  // nothing records a purchase
}

TEST_F(ShopMgrTest, TooFewDiamondsShowTheToastAndChangeNothing) {
    Start();
    // One diamond short of the price of both items, a time warp and a boost.
    CurrencyMgr::Instance().SetDiamond(34);
    modifiers_test::MessageLog log({SendType::UnLockItemSuccess, SendType::ShowFlyCoin});
    EXPECT_FALSE(Item(101).TryBuy({}));  // 35
    EXPECT_FALSE(Item(202).TryBuy({}));  // 35
    EXPECT_EQ(views.calls, (std::vector<std::string>{"Tip 钻石不多", "Tip 钻石不多"}));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 34.0);
    EXPECT_TRUE(log.Types().empty());
}

TEST_F(ShopMgrTest, OtherUnmetConditionsFailQuietly) {
    Start("1\tGold\tTimeWarp\t500\t60\t-\n2\tTask\tTimeWarp\t8\t60\t-\n");
    // Both conditions fail, on gold (100 of 500) and on a task, but the toast is reserved for
    // missing diamonds.
    CurrencyMgr::Instance().SetGold(100);
    EXPECT_FALSE(Item(1).TryBuy({}));
    EXPECT_FALSE(Item(2).TryBuy({}));
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(ShopMgrTest, ACashConditionOnlyHasToHold) {
    Start("1\tGold\tTimeWarp\t500\t10\t-\n");
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 1.0;
    CurrencyMgr::Instance().SetGold(500);
    EXPECT_TRUE(Item(1).TryBuy({}));
    EXPECT_TRUE(Item(1).TryBuy({}));
    // The 500 gold is a threshold and is not spent: 500 + 10 + 10 = 520. Were it deducted, the
    // second purchase would fail with 10 left.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 520.0);
}

TEST_F(ShopMgrTest, ABoostItemWithoutABoostRowStillTakesItsDiamonds) {
    Start("1\tDiamond\tBoost\t10\t99\tnone\n");
    CurrencyMgr::Instance().SetDiamond(10);
    // Nothing matches the value 99, so no boost starts and the multiplier stays 1, while payment
    // and toast go ahead as usual.
    EXPECT_TRUE(Item(1).TryBuy({}));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 1.0f);
    EXPECT_EQ(views.calls, std::vector<std::string>{"Tip 获得{0}加成！ [none]"});
}

TEST_F(ShopMgrTest, TheMessageFormOfAPurchaseChecksTheConditionAndLogsWhyNot) {
    Start();
    // Exactly the price of 101 and too little for 102, so the refused purchase must leave the
    // balance whole for the last one to succeed.
    CurrencyMgr::Instance().SetDiamond(35);
    engine::Log::StartCapture();
    Send::SendMsg(SendType::TryUnLockItem, {Payload::Int(999)});
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "iteminfo is null:999"));
    Send::SendMsg(SendType::TryUnLockItem, {Payload::Int(102)});
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "Condition is Fail:102"));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 35.0);
    Send::SendMsg(SendType::TryUnLockItem, {Payload::Int(101)});
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
    engine::Log::StopCapture();

    ShopMgr::Instance().Clear();
    // The balance is refilled so that a handler still listening after Clear would show itself by
    // spending it.
    CurrencyMgr::Instance().SetDiamond(35);
    Send::SendMsg(SendType::TryUnLockItem, {Payload::Int(101)});
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 35.0);
}

TEST_F(ShopMgrTest, ACompletedTaskGrantsTheItemsWaitingForIt) {
    // The incomes of 10, 100 and 1000 s tell the rows apart in the sum. Row 2 waits for task 9,
    // and in row 3 the 8 is a price in diamonds, so a total of 10 means row 1 alone was granted.
    Start(
        "1\tTask\tTimeWarp\t8\t10\t-\n2\tTask\tTimeWarp\t9\t100\t-"
        "\n3\tDiamond\tTimeWarp\t8\t1000\t-\n");
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 1.0;
    Send::SendMsg(SendType::TaskComplete, {Payload::Int(8)});
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 10.0);
}

}  // namespace
