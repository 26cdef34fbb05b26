/*
 * Checks the timed gift buttons by advancing the clock in half-second frames and reading which
 * gifts were announced. Start initialises the tip manager, Run drives the gift source, and Offered
 * turns the logged ShowTip messages into gift kinds. Cash and chests have separate clocks but
 * share a limit of two gifts out at once, and recycling a gift frees its place. Later cash gifts
 * depend on a scripted random number, as do the reward amounts.
 */
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/TipGift.h"
#include "game/features/TipMgr.h"
#include "game/refdata/records/RefTipGift.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::SendType;
using game::TipGift;
using game::TipGiftInfo;
using game::TipGiftType;
using game::TipInfo;

namespace {

constexpr std::string_view kGiftColumns = "tipgift\nIndex\tTipGiftType\tDesc\n";

class TipGiftTest : public testing::Test {
protected:
    void SetUp() override {
        features_test::FreshGame();
        game::CurrencyMgr::Instance().Init();
        log =
            std::make_unique<modifiers_test::MessageLog>(std::vector<SendType>{SendType::ShowTip});
    }

    // Without rows no gift table is loaded here, so those tests use the gifts that are in place
    // after the reset. The table must be loaded before Init, which builds the gift source from it.
    static TipGift& Start(std::string_view rows = {}) {
        if (!rows.empty())
            modifiers_test::LoadTable<game::RefTipGift>(std::string(kGiftColumns) +
                                                        std::string(rows));
        game::TipMgr::Instance().Init();
        return game::TipMgr::Instance().tipGift;
    }
    // Half-second frames of the gift source alone.
    static void Run(double seconds) {
        // Two frames make a second, so times should be multiples of a half: 129.5 seconds is 259
        // frames. A smaller fraction is cut off.
        for (int frame = 0; frame < static_cast<int>(seconds * 2); ++frame) {
            engine::Time::Advance(0.5f);
            game::TipMgr::Instance().tipGift.m_Update();
        }
    }
    // The kinds of the gifts offered since the last call.
    std::vector<TipGiftType> Offered() {
        // Reading also clears the log, so each call covers just the time since the previous one.
        // The reference cast throws if a tip that is not a gift was sent.
        std::vector<TipGiftType> kinds;
        for (const game::Payload& sent : log->Of(SendType::ShowTip))
            kinds.push_back(
                dynamic_cast<TipGiftInfo&>(*sent.GetRef<TipInfo>(0)).refTipGift.TipGiftType);
        log->Clear();
        return kinds;
    }
    // The result of the lookup is dereferenced unchecked, so the kind asked for must have a row in
    // the loaded table.
    static TipGiftInfo& Gift(TipGiftType type) {
        return *game::TipMgr::Instance().tipGift.GetGiftTip(type);
    }

    // Made after the game is reset, so it listens on the fresh bus.
    std::unique_ptr<modifiers_test::MessageLog> log;
};

TEST_F(TipGiftTest, TheFirstCashGiftComesAt130SecondsAndTheFirstChestAt180) {
    Start();
    Run(129.5);
    EXPECT_TRUE(Offered().empty());
    Run(0.5);
    EXPECT_EQ(Offered(), std::vector<TipGiftType>{TipGiftType::Cash});
    Gift(TipGiftType::Cash).Recycle();
    // The chest clock has been running since the start, so 130 + 49.5 seconds stops half a second
    // short of 180.
    Run(49.5);
    EXPECT_TRUE(Offered().empty());
    Run(0.5);
    EXPECT_EQ(Offered(), std::vector<TipGiftType>{TipGiftType::GoldProduct});
}

TEST_F(TipGiftTest, LaterChestsComeEvery130SecondsWhileSlotsAreFree) {
    Start("2\tGoldProduct\tchest\n");
    Run(180);
    EXPECT_EQ(Offered().size(), 1u);
    Gift(TipGiftType::GoldProduct).Recycle();
    // The shorter wait of 130 seconds counts from the first chest at 180, so the second one is due
    // at 310.
    Run(129.5);
    EXPECT_TRUE(Offered().empty());
    Run(0.5);
    EXPECT_EQ(Offered().size(), 1u);
}

TEST_F(TipGiftTest, LaterCashGiftsAreACoinTossEvery120Seconds) {
    // The row of kind None gives a lost toss something to offer, which makes both outcomes visible
    // in the log.
    Start("1\tCash\tcash\n5\tNone\tnothing\n");
    Run(130);  // the first one is certain
    EXPECT_EQ(Offered(), std::vector<TipGiftType>{TipGiftType::Cash});
    Gift(TipGiftType::Cash).Recycle();
    struct Case {
        float draw;
        TipGiftType offered;
    };
    // The toss is won up to and including 0.5, so 0.51 is the nearest losing case tried.
    for (const Case& c : {Case{0.5f, TipGiftType::Cash}, Case{0.51f, TipGiftType::None},
                          Case{0.0f, TipGiftType::Cash}, Case{1.0f, TipGiftType::None}}) {
        engine::Random::ScriptFloats({c.draw});
        Run(120);
        EXPECT_EQ(Offered(), std::vector<TipGiftType>{c.offered}) << c.draw;
        Gift(c.offered).Recycle();
    }
}

TEST_F(TipGiftTest, ALostTossOffersNothingWhenTheTableHasNoEmptyGift) {
    Start("1\tCash\tcash\n");
    Run(130);
    Gift(TipGiftType::Cash).Recycle();
    // Called just to discard the first cash gift, so the later check sees the result of the toss
    // alone.
    Offered();
    engine::Random::ScriptFloats({0.9f});
    Run(120);
    EXPECT_TRUE(Offered().empty());
    // A toss that finds no gift to show must not take up one of the two places.
    EXPECT_EQ(game::TipMgr::Instance().tipGift.curShowCount, 0);
}

TEST_F(TipGiftTest, TwoButtonsOutHoldBothClocksAtZeroUntilOneIsCollected) {
    TipGift& gifts = Start();
    // Cash comes at 130 seconds and the chest at 180. Neither is recycled, so both places are
    // taken.
    Run(180);
    EXPECT_EQ(Offered().size(), 2u);
    EXPECT_EQ(gifts.curShowCount, 2);
    Run(1000);
    EXPECT_TRUE(Offered().empty());
    EXPECT_EQ(gifts.curTime, 0.0f);
    EXPECT_EQ(gifts.curGoldTime, 0.0f);

    Gift(TipGiftType::GoldProduct).Recycle();
    EXPECT_EQ(gifts.curShowCount, 1);
    // A draw of 0 wins the toss, so the cash button returns 120 seconds after the place became
    // free. That fills both places again before the chest's 130 seconds are up, and the next 100
    // seconds bring nothing.
    engine::Random::ScriptFloats({0.0f});
    Run(129.5);
    EXPECT_EQ(Offered(), std::vector<TipGiftType>{TipGiftType::Cash});  // at 120 s: both out again
    Run(100);
    EXPECT_TRUE(Offered().empty());
}

TEST_F(TipGiftTest, AGiftIsWorthTenTo29SecondsOfIncome) {
    Start();
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 100.0;
    // The draws are seconds of income and are held between 10 and 29, so 5 counts as 10 and 40 as
    // 29. A chest pays three times that income: 100 * 20 * 3 = 6000. Cash pays 0.3 of it, and the
    // odd decimals come from 0.3 being a float widened to double.
    engine::Random::ScriptInts({20, 20, 5, 40});
    EXPECT_EQ(Gift(TipGiftType::GoldProduct).GetRewardCount(), 6000.0);
    EXPECT_DOUBLE_EQ(Gift(TipGiftType::Cash).GetRewardCount(), 600.0000238418579);
    EXPECT_EQ(Gift(TipGiftType::GoldProduct).GetRewardCount(), 100.0 * 10 * 3.0);
    EXPECT_EQ(Gift(TipGiftType::GoldProduct).GetRewardCount(), 100.0 * 29 * 3.0);
}

TEST_F(TipGiftTest, AChestInAKnownFactoryShowsTheTreasure) {
    Start();
    EXPECT_EQ(Gift(TipGiftType::Cash).GetIconStr(true, 1), "chest_16");
    EXPECT_EQ(Gift(TipGiftType::GoldProduct).GetIconStr(true, 1), "Upgrade_Treasure");
    EXPECT_EQ(Gift(TipGiftType::GoldProduct).GetIconStr(false, 3), "Upgrade_Treasure");
    engine::Log::StartCapture();
    // Map 99 has no row, so the lookup logs an error and the chest falls back to the ordinary
    // icon.
    EXPECT_EQ(Gift(TipGiftType::GoldProduct).GetIconStr(false, 99), "chest_16");
    EXPECT_TRUE(engine::Log::CapturedContains("error RefMap key:99"));
    engine::Log::StopCapture();
}

TEST_F(TipGiftTest, PayingOutAddsTheCashAndSendsTenCoins) {
    Start();
    modifiers_test::MessageLog coins({SendType::ShowFlyCoin});
    const engine::Vec3 button{3.0f, 1.0f, 0.0f};
    Gift(TipGiftType::Cash).PayOut(6000.0, button);
    EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), 6000.0);
    const auto sent = coins.Of(SendType::ShowFlyCoin);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Get<game::CurrencyType>(0), game::CurrencyType::Cash);
    EXPECT_EQ(sent[0].Get<engine::Vec3>(1), button);
    // Ten is the number of icons sent, separate from the 6000 added to the balance.
    EXPECT_EQ(sent[0].Get<std::int32_t>(2), 10);
}

}  // namespace
