/*
 * Checks the prize wheel by loading a small weighted table, scripting the random draw and
 * comparing the slice, payout and messages that follow. Each test puts its own rows through Start,
 * which loads the table and initialises the shared manager again. From there a drawn index leads
 * to a slice, the slice gives its label and reward, and paying it changes the currency balance and
 * sends the flying icons. The angle tests need no table, because they call static functions.
 * Income is a field on the shared factory manager, so a test that expects cash sets it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FeaturesTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/SpinMgr.h"
#include "game/refdata/records/RefSpin.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::CurrencyMgr;
using game::SendType;
using game::SpinMgr;

namespace {

// Start appends its rows directly to this text, so it has to end with a line break, and each row
// must give its cells in this column order.
constexpr std::string_view kSpinColumns = "spin\nIndex\tRewardType\tValue\tProbability\n";

class SpinMgrTest : public testing::Test {
protected:
    void SetUp() override {
        features_test::FreshGame();
        CurrencyMgr::Instance().Init();
    }

    // The returned reference is the one shared manager, so a second call in the same test also
    // replaces the slices seen through an earlier reference.
    static SpinMgr& Start(std::string_view rows) {
        modifiers_test::LoadTable<game::RefSpin>(std::string(kSpinColumns) + std::string(rows));
        SpinMgr::Instance().Init();
        return SpinMgr::Instance();
    }
    static void SetIncome(double perSecond) {
        game::FactoryMgr::Instance().FactorysPerSecondIncome = perSecond;
    }
};

TEST_F(SpinMgrTest, TheDrawWalksTheWeightsInTableOrder) {
    // The indexes are deliberately unsorted, which shows that the draw follows row order. The
    // running sums are 50, 80 and 100.
    SpinMgr& spin = Start("7\tCoin\t60\t50\n3\tDiamond\t5\t30\n9\tCoin\t120\t20\n");
    EXPECT_EQ(spin.totalProbability, 100);
    struct Case {
        int drawn, index;
    };
    // Both ends of each range are tried. A draw of 50 still belongs to the first row, and 51
    // passes it and falls within the second row's sum of 80, giving index 3.
    for (const Case& c :
         {Case{1, 7}, Case{50, 7}, Case{51, 3}, Case{80, 3}, Case{81, 9}, Case{100, 9}}) {
        engine::Random::ScriptInts({c.drawn});
        EXPECT_EQ(spin.GetSpinIndex(), c.index) << "r = " << c.drawn;
    }
}

TEST_F(SpinMgrTest, WeightsOfZeroFallBackToTheLastRowAndNoRowsToZero) {
    // With a total weight of zero no row can win by its share, so the result is the last row,
    // index 2. An empty table gives 0, which no slice here uses.
    EXPECT_EQ(Start("1\tCoin\t60\t0\n2\tDiamond\t5\t0\n").GetSpinIndex(), 2);
    EXPECT_EQ(Start("").GetSpinIndex(), 0);
}

TEST_F(SpinMgrTest, SlicesAreFoundByTheirIndexNotTheirPlace) {
    SpinMgr& spin = Start("7\tCoin\t60\t50\n3\tDiamond\t5\t30\n");
    ASSERT_NE(spin.GetSpinInfo(3), nullptr);
    EXPECT_EQ(spin.GetSpinInfo(3)->refSpin.Value, 5);
    // Index 1 would be a valid position in this two-row table, so the null result proves that the
    // lookup compares indexes.
    EXPECT_EQ(spin.GetSpinInfo(1), nullptr);
}

TEST_F(SpinMgrTest, ASliceIsLabelledAndPaysWhatItShows) {
    SpinMgr& spin = Start("1\tCoin\t120\t1\n2\tDiamond\t5\t1\n3\tItem\t7\t1\n");
    SetIncome(2.5);
    const game::SpinInfo& cash = *spin.GetSpinInfo(1);
    // A coin value is a number of seconds of income: 120 seconds at 2.5 a second is 300. At 25 a
    // second the same slice is worth 3000 and is shown as 3K.
    EXPECT_EQ(cash.GetRewardValue(), 300.0);
    EXPECT_EQ(cash.GetIconStr(), "coin_02a");
    EXPECT_EQ(cash.GetValueText(), "300");
    SetIncome(25.0);
    EXPECT_EQ(cash.GetValueText(), "3K");  // income is read when the slice is shown

    const game::SpinInfo& diamonds = *spin.GetSpinInfo(2);
    EXPECT_EQ(diamonds.GetIconStr(), "diamond_11");
    EXPECT_EQ(diamonds.GetValueText(), "5");

    const game::SpinInfo& item = *spin.GetSpinInfo(3);
    EXPECT_EQ(item.GetRewardValue(), 1.0);
    EXPECT_EQ(item.GetIconStr(), std::nullopt);
    EXPECT_EQ(item.GetValueText(), std::nullopt);
    // A reward that is neither coins nor diamonds has no icon or text, and collecting it leaves
    // both balances at zero.
    item.GetReward();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
}

TEST_F(SpinMgrTest, AFinishedSpinPaysAndSendsTheFlyingIcons) {
    SpinMgr& spin = Start("1\tCoin\t120\t1\n2\tDiamond\t5\t1\n");
    SetIncome(2.5);
    modifiers_test::MessageLog log({SendType::ShowFlyCoin});
    const engine::Vec3 window{1.0f, 2.0f, 0.0f};

    spin.PaySpin(2, window);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5.0);
    spin.PaySpin(1, window);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 300.0);

    const auto sent = log.Of(SendType::ShowFlyCoin);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Get<game::CurrencyType>(0), game::CurrencyType::Diamond);
    EXPECT_EQ(sent[0].Get<engine::Vec3>(1), window);
    // The icon count for diamonds equals the five paid, while the 300 cash is sent as 20 icons.
    EXPECT_EQ(sent[0].Get<std::int32_t>(2), 5);
    EXPECT_EQ(sent[1].Get<game::CurrencyType>(0), game::CurrencyType::Cash);
    EXPECT_EQ(sent[1].Get<std::int32_t>(2), 20);
}

TEST_F(SpinMgrTest, TheDrawIsLoggedAndASpinWithoutSlicesPaysNothing) {
    SpinMgr& spin = Start("4\tDiamond\t5\t1\n");
    engine::Log::StartCapture();
    // With a single row every draw lands on it, so no random number has to be scripted.
    EXPECT_EQ(spin.DrawSpin(), 4);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Info, "Get Spin: 4"));

    SpinMgr& empty = Start("");
    modifiers_test::MessageLog log({SendType::ShowFlyCoin});
    // The empty wheel draws 0. Paying that index finds no slice, so it logs an error and sends no
    // icons.
    empty.PaySpin(empty.DrawSpin(), {});
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "SpinInfo is null: 0"));
    EXPECT_EQ(log.Count(SendType::ShowFlyCoin), 0u);
    engine::Log::StopCapture();
}

TEST_F(SpinMgrTest, TheWheelTurnsThreeTimesAndStopsWithTheDrawnSliceAtThePointer) {
    std::vector<float> angles;
    for (int i = 0; i < 8; ++i) angles.push_back(SpinMgr::SegmentAngle(i, 8));
    EXPECT_EQ(angles, (std::vector<float>{0, -45, -90, -135, -180, -225, -270, -315}));
    // A slice at -90 degrees needs 90 to reach the pointer, and three full turns add 1080.
    EXPECT_EQ(SpinMgr::SpinDelta(-90.0f, 0.0f), 90.0f + 1080.0f);

    // Whatever angle earlier spins left the wheel at, it turns forwards by about three turns
    // and stops with the slice at the pointer.
    struct Case {
        float segment, current;
    };
    for (const Case& c : {Case{-180.0f, 1170.0f}, Case{0.0f, -90.0f}, Case{-315.0f, 5000.0f},
                          Case{-45.0f, 359.0f}}) {
        const float delta = SpinMgr::SpinDelta(c.segment, c.current);
        EXPECT_GT(delta, 720.0f) << c.segment << " from " << c.current;
        EXPECT_LT(delta, 1440.0f) << c.segment << " from " << c.current;
        // The wheel angle plus the slice angle must be a whole number of turns. The remainder may
        // land just below 360 through rounding, so the distance is measured to the nearer of 0 and
        // 360.
        float stop = std::fmod(c.current + delta + c.segment, 360.0f);
        if (stop < 0.0f) stop += 360.0f;
        EXPECT_NEAR(std::min(stop, 360.0f - stop), 0.0f, 1e-3f)
            << c.segment << " from " << c.current;
    }
}

TEST_F(SpinMgrTest, TheManagerLivesOnAnObjectOfItsOwn) {
    SpinMgr& spin = SpinMgr::Instance();
    EXPECT_EQ(spin.gameObject().name(), "SpinMgr");
    EXPECT_EQ(&SpinMgr::Instance(), &spin);
}

}  // namespace
