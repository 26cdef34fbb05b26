// A scripted session on the shipped tables from a fresh save: merge, produce for ten minutes,
// upgrade, buy an animal, merge again, quit, and start again on the same save.
#include <gtest/gtest.h>

#include "EconomyTestSupport.h"
#include "game/app/LocalSave.h"
#include "game/app/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"

using economy_test::Floor;
using game::CurrencyMgr;
using game::FactoryMgr;
using game::LocalSave;

namespace {

constexpr float kFrame = 0.25f;  // exact in float, so cycles end on whole frames

double Gold() { return CurrencyMgr::Instance().Gold(); }
FactoryMgr& Mgr() { return FactoryMgr::Instance(); }
void Start() {
    CurrencyMgr::Instance().Init();
    Mgr().Init();
}
void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) economy_test::Frame(kFrame);
}

TEST(EconomyRunTest, AScriptedSessionAndARestartOnTheSameSave) {
    economy_test::LoadShippedTables();
    Start();
    ASSERT_EQ(Gold(), 0.0);
    ASSERT_TRUE(Mgr().MergeCheck("1_2"));  // the first floor is free
    Mgr().FloorUnlock("1_2", false);
    EXPECT_EQ(Floor(1).Level(), 1);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 5.0);  // 20 every 4 s

    RunFrames(10 * 60 * 4);  // ten minutes: 150 cycles
    EXPECT_EQ(Gold(), 3000.0);

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Floor(1).TryUpgrade());  // 60 + 120 + 180
    EXPECT_EQ(Gold(), 2640.0);
    EXPECT_EQ(Floor(1).Level(), 4);
    EXPECT_EQ(Floor(1).Gain(), 62.0);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 20.149999639689927);  // 62 every 2 / 0.65f s

    ASSERT_TRUE(Mgr().GetFusionInfo(3)->CanUnlock());
    Mgr().GetFusionInfo(3)->OnUnlock(false);
    EXPECT_EQ(Gold(), 1640.0);
    EXPECT_TRUE(Mgr().GetFusionInfo(4)->isCanUnlock);

    // Floor 2 costs 2000; level 4 pays 62 every 13 frames (3.25 s ≥ 3.0769 s).
    int frames = 0;
    while (!Mgr().MergeCheck("1_3")) {
        economy_test::Frame(kFrame);
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(frames, 6 * 13);
    EXPECT_EQ(Gold(), 2012.0);
    Mgr().FloorUnlock("1_3", false);
    EXPECT_EQ(Gold(), 12.0);
    EXPECT_EQ(Floor(2).Level(), 1);
    EXPECT_EQ(Mgr().GetMergeCost(), 160000.0);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 20.149999639689927 + 50.0);

    game::Send::SendMsg(game::SendType::SaveGame);  // the app quits

    const std::pair<const char*, const char*> texts[] = {
        {"Gold", "12"},          {"MergeKey", ",1_2,1_3,"},           {"AnimalKey_1_1", "1_2"},
        {"AnimalKey_2_1", "1_3"}, {"Factory_FACTORY_COIN_KEY1", "0"},
        {"SkinKey_1_1", "absent"},  // loaded, but written only when a skin is given
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(LocalSave::GetString(key, "absent"), text) << key;
    const std::pair<const char*, int> ints[] = {
        {"FLOOR_LEVEL_1_1", 4}, {"FLOOR_LEVEL_2_1", 1}, {"FLOOR_LEVEL_3_1", -1},
        {"1_animal3_UnLock", 1}, {"1_animal4_UnLock", 0}, {"2_animal3_UnLock", 0},
    };
    for (const auto& [key, value] : ints) EXPECT_EQ(LocalSave::GetInt(key, -1), value) << key;

    // Start again on the same save: everything continues where it stood.
    economy_test::Restart();
    Start();
    EXPECT_EQ(Gold(), 12.0);
    EXPECT_EQ(Floor(1).Level(), 4);
    EXPECT_EQ(Floor(2).Level(), 1);
    EXPECT_EQ(Floor(2).AnimalKey(), "1_3");
    EXPECT_TRUE(Mgr().AnimalHasMergeCheck("3_1"));
    EXPECT_TRUE(Mgr().GetFusionInfo(3)->IsUnlock());
    EXPECT_TRUE(Mgr().GetFusionInfo(4)->isCanUnlock);
    EXPECT_EQ(Mgr().GetMergeCost(), 160000.0);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 20.149999639689927 + 50.0);

    RunFrames(60 * 4);  // a minute: 18 cycles of floor 1 (62) and 15 of floor 2 (200)
    EXPECT_EQ(Gold(), 12.0 + 18 * 62 + 15 * 200);
}

}  // namespace
