/*
 * Pins down how the currency manager rounds, stores, announces and loads its two balances. Each
 * test starts from a fresh game with an empty save and drives the one shared manager. It then
 * reads back the balance, the text written to LocalSave, or the messages a MessageLog has
 * recorded. A log sees only what is sent after it is created, so tests set their starting balance
 * first.
 */
#include <gtest/gtest.h>

#include "EconomyTestSupport.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/refdata/enums/MissionType.h"

using game::CurrencyMgr;
using game::LocalSave;
using game::MissionType;
using game::SendType;

namespace {

CurrencyMgr& Currency() {
    return CurrencyMgr::Instance();
}

class CurrencyMgrTest : public ::testing::Test {
protected:
    void SetUp() override { economy_test::FreshGame(); }
};

// Gold's text is made from the value passed in, with halves going away from zero, while Diamond's
// text matches the rounded balance. Both hold 2 after being set to 2.5, but gold is stored as "3"
// and diamond as "2", so a reload would bring back 3 gold.
TEST_F(CurrencyMgrTest, BalancesRoundHalvesToEvenWhileCashStoresThePassedValue) {
    struct Case {
        double value;
        double held;
        const char* storedGold;
        const char* storedDiamond;
    };
    const Case cases[] = {
        {2.5, 2, "3", "2"},     {3.5, 4, "4", "4"},
        {-2.5, -2, "-3", "-2"}, {1234.6, 1235, "1235", "1235"},
        {0.5, 0, "1", "0"},     {7, 7, "7", "7"},
    };
    for (const Case& c : cases) {
        Currency().SetGold(c.value);
        Currency().SetDiamond(c.value);
        EXPECT_EQ(Currency().Gold(), c.held) << c.value;
        EXPECT_EQ(Currency().Diamond(), c.held) << c.value;
        EXPECT_EQ(LocalSave::GetString("Gold", ""), c.storedGold) << c.value;
        EXPECT_EQ(LocalSave::GetString("Diamond", ""), c.storedDiamond) << c.value;
    }
}

TEST_F(CurrencyMgrTest, HugeCashIsStoredAsItsFifteenDigitExpansion) {
    // Fifteen significant digits survive and the rest become zeros: 123456789012346 followed by
    // six zeros.
    Currency().SetGold(1.234567890123456789e20);
    EXPECT_EQ(LocalSave::GetString("Gold", ""), "123456789012346000000");
}

TEST_F(CurrencyMgrTest, GoldChangeCarriesTheChangeAndTheNewBalance) {
    Currency().SetGold(100);
    economy_test::MessageLog log({SendType::GoldChange, SendType::DiamondChange});
    Currency().SetGold(250.5);
    Currency().SetDiamond(9);
    auto gold = log.Of(SendType::GoldChange);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].Get<double>(0), 150.5);  // the value passed in minus the old balance
    // 250.5 lies halfway and goes to the even 250, so the old balance of 100 plus the reported
    // change of 150.5 does not equal the reported new balance.
    EXPECT_EQ(gold[0].Get<double>(1), 250.0);
    ASSERT_EQ(log.Of(SendType::DiamondChange).size(), 1u);
    // DiamondChange carries no values, so a listener has to read the balance from the manager.
    EXPECT_TRUE(log.Of(SendType::DiamondChange)[0].empty());
}

TEST_F(CurrencyMgrTest, EarningAndSpendingReportToMissions) {
    Currency().SetGold(1000);
    economy_test::MessageLog log({SendType::GoldChange, SendType::MissionValueAdd});
    Currency().AddCoin(0);
    Currency().MinusCoin(300);
    Currency().MinusCoin(-40);  // a negative spend still reports its size

    // Each call sends its gold message before its mission report, and an amount of 0 still sends
    // both.
    EXPECT_EQ(log.Types(),
              (std::vector<SendType>{SendType::GoldChange, SendType::MissionValueAdd,
                                     SendType::GoldChange, SendType::MissionValueAdd,
                                     SendType::GoldChange, SendType::MissionValueAdd}));
    auto gold = log.Of(SendType::GoldChange);
    EXPECT_EQ(gold[0].Get<double>(0), 0.0);
    EXPECT_EQ(gold[1].Get<double>(0), -300.0);
    auto missions = log.Of(SendType::MissionValueAdd);
    const std::tuple<MissionType, double> expected[] = {
        {MissionType::Earn, 0.0}, {MissionType::Spend, 300.0}, {MissionType::Spend, 40.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(missions[i].Get<MissionType>(0), std::get<0>(expected[i]));
        EXPECT_EQ(missions[i].Get<double>(1), std::get<1>(expected[i]));
        EXPECT_EQ(missions[i].Get<int>(2), 0);
    }
    // 1000 + 0 − 300 + 40: the negative spend raises the balance even though missions count it as
    // 40 spent.
    EXPECT_EQ(Currency().Gold(), 740.0);
}

TEST_F(CurrencyMgrTest, DiamondsNeverReportToMissions) {
    economy_test::MessageLog log({SendType::MissionValueAdd, SendType::DiamondChange});
    // The balance runs 50, 30, −20, with one DiamondChange for each of the three calls.
    Currency().AddDiamond(50);
    Currency().MinusDiamond(20);
    Currency().AddDiamond(-50);              // the offline window pays its price this way
    EXPECT_EQ(Currency().Diamond(), -20.0);  // spending is never refused here
    EXPECT_TRUE(log.Of(SendType::MissionValueAdd).empty());
    EXPECT_EQ(log.Of(SendType::DiamondChange).size(), 3u);
}

TEST_F(CurrencyMgrTest, InitLoadsTheStoredTextsAsTheyAre) {
    LocalSave::SetString("Gold", "2.5");
    LocalSave::SetString("Diamond", "17");
    economy_test::MessageLog log({SendType::GoldChange, SendType::DiamondChange});
    // Init fills the balances without sending a change message, so listeners are not told about
    // loaded values.
    Currency().Init();
    EXPECT_EQ(Currency().Gold(), 2.5);  // not rounded on load
    EXPECT_EQ(Currency().Diamond(), 17.0);
    EXPECT_TRUE(log.Types().empty());
}

TEST_F(CurrencyMgrTest, AFreshSaveAndADamagedTextBothReadAsZero) {
    Currency().Init();
    EXPECT_EQ(Currency().Gold(), 0.0);
    EXPECT_EQ(Currency().Diamond(), 0.0);

    LocalSave::SetString("Gold", "12abc");
    engine::Log::StartCapture();
    // The text is not read as a leading 12: it is rejected as a whole, the balance becomes 0, and
    // the error quotes the text. The capture has to start before Init, since the error is logged
    // during the load.
    Currency().Init();
    EXPECT_EQ(Currency().Gold(), 0.0);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "12abc Error:"));
    engine::Log::StopCapture();
}

}  // namespace
