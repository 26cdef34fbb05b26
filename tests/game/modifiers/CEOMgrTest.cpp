/*
 * Checks hiring, level-ups and the summed skill additions of CEOs on a small table of three. A
 * test writes the levels and hire count it wants into LocalSave, then calls Start, which brings up
 * the currency, sets the diamonds and lets CEOMgr read the store. Draws are fixed by scripting the
 * random numbers beforehand. Outcomes are read back as levels, diamonds, hire count and messages,
 * so a refused action shows up as nothing having changed.
 */
#include <gtest/gtest.h>

#include "ModifiersTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/refdata/records/RefCEO.h"
#include "game/refdata/records/RefCEOSkill.h"

using game::CEOMgr;
using game::CEOSkillType;
using game::CurrencyMgr;
using game::LocalSave;
using game::SendType;
using modifiers_test::MessageLog;

namespace {

class CEOMgrTest : public testing::Test {
protected:
    void SetUp() override { FreshStartWithTables(); }

    // Kept apart from SetUp because the draw test needs a clean state for each of its cases, not
    // just once.
    static void FreshStartWithTables() {
        modifiers_test::FreshStart();
        modifiers_test::LoadTable<game::RefCEOSkill>(
            "id\ttype\tdesc\tadd\n"
            "Index\tCEOSkillType\tDesc\tAdd\n"
            "1\tProfits\tprofit {0}%\t0.05\n"
            "2\tAwayTime\taway {0} min\t6\n"
            "3\tUpgradePrice1\tprice {0}%\t-0.02\n");
        // Hire weights 10, 30, 60.
        modifiers_test::LoadTable<game::RefCEO>(
            "id\tname\tskills\tweight\tcost\ticon\tdesc\tbuilding\tbuildingName\n"
            "Index\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
            "1\tA\t1,2\t10\t10\tceo_01\t\t1\tx\n"
            "2\tB\t1\t30\t12\tceo_02\t\t1\tx\n"
            "3\tC\t3\t60\t20\tceo_03\t\t1\tx\n");
    }

    // Levels and hire count must be in LocalSave before this call, since CEOMgr takes them from
    // there in Init.
    static CEOMgr& Start(double diamonds) {
        CurrencyMgr::Instance().Init();
        // Set after Init so that the given amount is the one that stands.
        CurrencyMgr::Instance().SetDiamond(diamonds);
        CEOMgr::Instance().Init();
        return CEOMgr::Instance();
    }
    static int Lv(int index) { return CEOMgr::Instance().GetInfo(index)->Lv(); }
    static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
};

TEST_F(CEOMgrTest, TheFirstHireIsFreeAndAlwaysTheFirstCEOThenPricesRiseByTwenty) {
    CEOMgr& mgr = Start(100);
    EXPECT_EQ(mgr.GetHireCost(0), 0.0);
    // On the running sums 10, 40, 100 this value falls to C, so level 1 for CEO 1 can come only
    // from the fixed first hire.
    engine::Random::ScriptInts({100});  // would pick the last one if drawn
    mgr.RandomHire();
    EXPECT_EQ(Lv(1), 1);
    EXPECT_EQ(Diamonds(), 100.0);
    EXPECT_EQ(mgr.HireCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("HireCEOCount", 0), 1);
    EXPECT_EQ(mgr.GetHireCost(0), 20.0);

    // With A hired its weight no longer counts: the sums are 30 and 90, and 1 falls to B. Were A
    // still in the draw, 1 would pick A.
    engine::Random::ScriptInts({1});
    mgr.RandomHire();  // candidates B, C: r = 1 picks B
    EXPECT_EQ(Lv(2), 1);
    EXPECT_EQ(Diamonds(), 80.0);
    // The price is 20 times the hires made so far: 0, then 20, now 2 * 20 = 40.
    EXPECT_EQ(mgr.GetHireCost(0), 40.0);
    EXPECT_EQ(mgr.GetHireCost(3), 60.0);  // a building id names the multiple itself
}

TEST_F(CEOMgrTest, LaterHiresAreDrawnByWeightAmongTheCEOsNotHiredYet) {
    struct Case {
        // The CEO picked is the first whose running sum is at least r, so 10 still belongs to A
        // and 11 already to B. The cases sit on both sides of each border.
        int r, hired;
    };
    // Running sums 10, 40, 100.
    const Case cases[] = {{1, 1}, {10, 1}, {11, 2}, {40, 2}, {41, 3}, {100, 3}};
    for (const Case& c : cases) {
        // A hire changes the levels, the count and the candidates, so no case may build on the one
        // before.
        FreshStartWithTables();
        LocalSave::SetInt("HireCEOCount", 1);  // the free hire is behind us, and nobody works
        // Exactly the price after one hire, 1 * 20: having just enough is enough, and the balance
        // ends at 0.
        CEOMgr& mgr = Start(20);
        engine::Random::ScriptInts({c.r});
        mgr.RandomHire();
        for (int index = 1; index <= 3; ++index)
            EXPECT_EQ(Lv(index), index == c.hired ? 1 : 0) << "r=" << c.r << " CEO " << index;
        EXPECT_EQ(Diamonds(), 0.0);
    }
}

TEST_F(CEOMgrTest, HiringRefusesWhenShortOfDiamondsOrWhenEveryoneIsHired) {
    LocalSave::SetInt("HireCEOCount", 2);
    // After two hires the price is 40, so 39 is one diamond short.
    CEOMgr& mgr = Start(39);
    mgr.RandomHire();
    EXPECT_EQ(mgr.HireCount(), 2);
    EXPECT_EQ(Diamonds(), 39.0);
    EXPECT_TRUE(mgr.HasCEOLock());

    modifiers_test::Restart();
    for (int index = 1; index <= 3; ++index) LocalSave::SetInt("CEOLv_" + std::to_string(index), 1);
    // The hire count of 2 survived the restart and 1000 covers the price of 40, so a refusal here
    // must come from having no candidate left.
    CEOMgr& full = Start(1000);
    EXPECT_FALSE(full.HasCEOLock());
    full.RandomHire();
    EXPECT_EQ(full.HireCount(), 2);
    EXPECT_EQ(Diamonds(), 1000.0);
}

TEST_F(CEOMgrTest, AdditionsSumAmountTimesLevelOverAllCEOsAndFollowEveryLevelChange) {
    LocalSave::SetInt("CEOLv_1", 2);
    LocalSave::SetInt("CEOLv_2", 3);
    CEOMgr& mgr = Start(1000);
    // A at level 2 and B at level 3 share the skill: 0.05 * 2 + 0.05 * 3 = 0.25. The away time is
    // A's alone, 6 * 2 = 12.
    EXPECT_FLOAT_EQ(mgr.GetTypeAddition(CEOSkillType::Profits), 0.25f);
    EXPECT_FLOAT_EQ(mgr.GetTypeAddition(CEOSkillType::AwayTime), 12.0f);
    EXPECT_EQ(mgr.GetTypeAddition(CEOSkillType::UpgradePrice1), 0.0f);  // C is not hired
    EXPECT_EQ(mgr.GetTypeAddition(CEOSkillType::FloorTime), 0.0f);      // nobody has it

    // B goes from 3 to 4, giving 0.05 * (2 + 4) = 0.30. The sum has to follow at once, without
    // another Init.
    mgr.GetInfo(2)->Upgrade(false);
    EXPECT_FLOAT_EQ(mgr.GetTypeAddition(CEOSkillType::Profits), 0.30f);
    // A free upgrade also lifts a CEO from level 0, after which C's -0.02 counts once.
    mgr.GetInfo(3)->Upgrade(true);
    EXPECT_FLOAT_EQ(mgr.GetTypeAddition(CEOSkillType::UpgradePrice1), -0.02f);
}

TEST_F(CEOMgrTest, LevelUpPricesRiseByTwoAndAreChargedAtTheCurrentLevel) {
    LocalSave::SetInt("CEOLv_1", 1);
    Start(1000);
    game::CEOInfo& ceo = *CEOMgr::Instance().GetInfo(1);
    MessageLog log({SendType::CEOUpgrade});
    std::vector<double> prices;
    // The loop ends only if each paid step succeeds, so the starting diamonds must cover all four
    // prices, 52 together; an unaffordable upgrade would leave the level where it is for good.
    while (!ceo.IsMax()) {
        // Read before the upgrade, because the price depends on the level: 10 + 2 * (level - 1).
        prices.push_back(ceo.GetCost());
        ceo.Upgrade(false);
    }
    EXPECT_EQ(prices, (std::vector<double>{10, 12, 14, 16}));
    EXPECT_EQ(Diamonds(), 1000.0 - 52);
    EXPECT_EQ(ceo.Lv(), 5);
    EXPECT_EQ(LocalSave::GetInt("CEOLv_1", 0), 5);
    EXPECT_EQ(log.Count(SendType::CEOUpgrade), 4u);
}

TEST_F(CEOMgrTest, AnUnaffordableLevelUpChangesNothingButAFreeOneAlwaysWorks) {
    LocalSave::SetInt("CEOLv_3", 1);
    Start(19);
    game::CEOInfo& ceo = *CEOMgr::Instance().GetInfo(3);
    // Recording begins after Start, so setting the diamonds leaves no message in the log that is
    // expected to stay empty.
    MessageLog log({SendType::CEOUpgrade, SendType::DiamondChange});
    EXPECT_FALSE(ceo.CanUpgrade());
    ceo.Upgrade(false);
    EXPECT_EQ(ceo.Lv(), 1);
    EXPECT_TRUE(log.Types().empty());
    ceo.Upgrade(true);
    EXPECT_EQ(ceo.Lv(), 2);
    EXPECT_EQ(Diamonds(), 19.0);
}

TEST_F(CEOMgrTest, SkillIdsWithoutARowAreSkipped) {
    // Replaces the three CEOs of the fixture. Of the four parts in the skill cell, 9 has no row,
    // \" 2\" is accepted despite its space, the empty one is dropped and x is not a number.
    modifiers_test::LoadTable<game::RefCEO>(
        "id\tname\tskills\tweight\tcost\ticon\tdesc\tbuilding\tbuildingName\n"
        "Index\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
        "1\tA\t9, 2,,x\t10\t10\tceo_01\t\t1\tx\n");
    LocalSave::SetInt("CEOLv_1", 1);
    // Must be on before Start, as the skill ids are resolved while CEOMgr initialises.
    engine::Log::StartCapture();
    CEOMgr& mgr = Start(0);
    ASSERT_EQ(mgr.GetInfo(1)->skillList.size(), 1u);
    EXPECT_EQ(mgr.GetInfo(1)->skillList[0]->Index, 2);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "key:9"));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "bad id x"));
    EXPECT_FLOAT_EQ(mgr.GetTypeAddition(CEOSkillType::AwayTime), 6.0f);
}

}  // namespace
