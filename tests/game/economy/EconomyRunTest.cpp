// A scripted session through the real start-up, headless, on the shipped tables and a fresh
// save: merge, produce for ten minutes, upgrade, buy an animal, merge again, quit, and start
// again on the same save.
#include <gtest/gtest.h>

#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "tests/support/GameHarness.h"

using game::CurrencyMgr;
using game::FactoryMgr;
using game::LocalSave;

namespace {

// Frames of 15 fixed steps. Cycles last whole steps of 1/60 s, however long the frames: the
// float sum of steps reaches a 4 s cycle after 241 steps and a 2 / 0.65 s one after 185.
constexpr float kFrame = 0.25f;

double Gold() {
    return CurrencyMgr::Instance().Gold();
}
FactoryMgr& Mgr() {
    return FactoryMgr::Instance();
}
game::FloorInfo& Floor(int id) {
    return *Mgr().GetFacotryInfoFromID(1)->GetFloorInfoFromID(id);
}

engine::HostOptions FixedFrames() {
    engine::HostOptions options;
    options.dt = kFrame;
    return options;
}

TEST(EconomyRunTest, AScriptedSessionAndARestartOnTheSameSave) {
    testsupport::HeadlessGame game(FixedFrames());
    ASSERT_TRUE(game.RunUntilMain());
    ASSERT_EQ(Gold(), 0.0);
    EXPECT_EQ(Mgr().GetMergeCost(), 0.0);  // the first floor is free
    ASSERT_TRUE(Mgr().MergeCheck("1_2"));
    Mgr().FloorUnlock("1_2", false);
    EXPECT_EQ(Floor(1).Level(), 1);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 5.0);  // 20 every 4 s

    game.RunFrames(10 * 60 * 4);  // ten minutes, 36000 steps: 149 cycles, 91 steps into one more
    EXPECT_EQ(Gold(), 2980.0);

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Floor(1).TryUpgrade());  // 60 + 120 + 180
    EXPECT_EQ(Gold(), 2620.0);
    EXPECT_EQ(Floor(1).Level(), 4);
    EXPECT_EQ(Floor(1).Gain(), 62.0);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 20.149999639689927);  // 62 every 2 / 0.65f s

    ASSERT_TRUE(Mgr().GetFusionInfo(3)->CanUnlock());
    Mgr().GetFusionInfo(3)->OnUnlock(false);
    EXPECT_EQ(Gold(), 1620.0);
    EXPECT_TRUE(Mgr().GetFusionInfo(4)->isCanUnlock);

    // Floor 2 costs 2000; level 4 pays 62 every 185 steps, the first 91 steps in already.
    int frames = 0;
    while (!Mgr().MergeCheck("1_3")) {
        game.RunFrames(1);
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(frames, 81);  // 7 cycles: 7 * 185 - 91 = 1204 steps, in the 81st frame
    EXPECT_EQ(Gold(), 2054.0);
    Mgr().FloorUnlock("1_3", false);
    EXPECT_EQ(Gold(), 54.0);
    EXPECT_EQ(Floor(2).Level(), 1);
    EXPECT_EQ(Mgr().GetMergeCost(), 160000.0);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 20.149999639689927 + 50.0);
    EXPECT_EQ(Mgr().GetFacotryInfoFromID(1)->MergeKey(), ",1_2,1_3,");

    // Quit, and start again on the same save: everything continues where it stood.
    ASSERT_TRUE(game.Restart());
    const std::pair<const char*, const char*> texts[] = {
        {"Gold", "54"},
        {"MergeKey", ",1_2,1_3,"},
        {"AnimalKey_1_1", "1_2"},
        {"AnimalKey_2_1", "1_3"},
        {"Factory_FACTORY_COIN_KEY1", "0"},  // written on quit
        {"SkinKey_1_1", "absent"},           // written only when a skin is given
    };
    for (const auto& [key, text] : texts)
        EXPECT_EQ(LocalSave::GetString(key, "absent"), text) << key;
    const std::pair<const char*, int> ints[] = {
        {"FLOOR_LEVEL_1_1", 4},  {"FLOOR_LEVEL_2_1", 1},  {"FLOOR_LEVEL_3_1", -1},
        {"1_animal3_UnLock", 1}, {"1_animal4_UnLock", 0}, {"2_animal3_UnLock", 0},
    };
    for (const auto& [key, value] : ints) EXPECT_EQ(LocalSave::GetInt(key, -1), value) << key;

    EXPECT_EQ(Gold(), 54.0);
    EXPECT_EQ(Floor(1).Level(), 4);
    EXPECT_EQ(Floor(2).Level(), 1);
    EXPECT_EQ(Floor(2).AnimalKey(), "1_3");
    EXPECT_TRUE(Mgr().AnimalHasMergeCheck("3_1"));
    EXPECT_TRUE(Mgr().GetFusionInfo(3)->IsUnlock());
    EXPECT_TRUE(Mgr().GetFusionInfo(4)->isCanUnlock);
    EXPECT_EQ(Mgr().GetMergeCost(), 160000.0);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 20.149999639689927 + 50.0);

    const double restarted = Gold();
    game.RunFrames(60 * 4);  // a minute, 3600 steps: 19 cycles of floor 1 (62), 14 of floor 2 (200)
    EXPECT_EQ(Gold(), restarted + 19 * 62 + 14 * 200);
}

}  // namespace
