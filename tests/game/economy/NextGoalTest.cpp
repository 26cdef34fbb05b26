/*
 * Checks which next step the game proposes to the player and how the goal line shows it. The rules
 * are tested first on hand-built states passed to ChooseGoal, which needs no running game. The
 * other tests build a whole main screen, change a floor's level and the gold, and read the state,
 * the text and the effect of a tap. There the figures come from the managers, so a changed floor
 * is refreshed before the goal is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollRect.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/NextGoal.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/GoalLineProxy.h"
#include "game/shell/ShellSettings.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using game::GoalFloor;
using game::GoalKind;
using game::GoalState;
using screens_test::MainScreen;

// Builds a floor whose next speed step follows from its level: multiples of 5 up to 15, then 25.
// Level 7 gives (7 / 5 + 1) × 5 = 10 in whole numbers, and level 15 gives 25. At 25 no step is
// left, so step level and cost are 0 whatever cost was passed.
GoalFloor Floor(int id, int level, double stepCost, bool canRankUp = false) {
    GoalFloor floor;
    floor.rowID = id;
    floor.floorID = id;
    floor.level = level;
    floor.canRankUp = canRankUp;
    floor.stepLevel = level >= 25 ? 0 : (level < 15 ? (level / 5 + 1) * 5 : 25);
    floor.stepCost = level >= 25 ? 0.0 : stepCost;
    floor.speedGain = 0.2;
    return floor;
}

TEST(NextGoalTest, TheRuleTablePicksTheMostUsefulStep) {
    struct Case {
        const char* name;
        GoalState state;
        GoalKind kind;
        int floorID;
        double amount;
    };
    // Each state lists the floors, the gold, whether a merge is possible, its cost and the floor
    // it would open. Affordable goals are ranked rank-up, merge, speed step. If none can be paid,
    // the smaller shortfall wins: with 100 gold, a merge at 600 lacks 500 and beats a step at 900,
    // which lacks 800, but loses to a step at 300, which lacks 200.
    const Case cases[] = {
        {"nothing open: the first merge, short of cash",
         {{}, 100, true, 600, 1},
         GoalKind::MergeShort,
         1,
         500},
        {"the first merge paid for", {{}, 600, true, 600, 1}, GoalKind::Merge, 1, 0},
        {"a rank-up beats an affordable merge",
         {{Floor(1, 25, 0, true), Floor(2, 3, 10)}, 1e9, true, 600, 3},
         GoalKind::RankUp,
         1,
         0},
        {"a merge beats an affordable speed step",
         {{Floor(1, 3, 10)}, 1000, true, 600, 2},
         GoalKind::Merge,
         2,
         0},
        {"the cheapest affordable speed step",
         {{Floor(1, 3, 300), Floor(2, 7, 200)}, 400, true, 600, 3},
         GoalKind::SpeedStep,
         2,
         0},
        {"short of both: the merge is nearer",
         {{Floor(1, 3, 900)}, 100, true, 600, 2},
         GoalKind::MergeShort,
         2,
         500},
        {"short of both: the speed step is nearer",
         {{Floor(1, 3, 300)}, 100, true, 600, 2},
         GoalKind::SpeedStepShort,
         1,
         200},
        {"every floor open: speed steps only",
         {{Floor(1, 3, 300)}, 100, false, 0, 0},
         GoalKind::SpeedStepShort,
         1,
         200},
        {"every floor open at its top, all ranked",
         {{Floor(1, 25, 0)}, 1e9, false, 0, 0},
         GoalKind::None,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::Goal goal = game::ChooseGoal(c.state);
        EXPECT_EQ(goal.kind, c.kind);
        EXPECT_EQ(goal.floorID, c.floorID);
        // The amount is the gold still missing, so it is 0 for a goal that can be paid now.
        EXPECT_DOUBLE_EQ(goal.amount, c.amount);
    }
}

TEST(NextGoalTest, TheStateNamesEachFloorsNextSpeedStepAndItsPrice) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorInfo& floor = screen.floor(1);
    floor.SetLevel(7);
    floor.RefreshData();
    const GoalState state = game::CurrentGoalState();
    ASSERT_EQ(state.floors.size(), 1u);
    const GoalFloor& row = state.floors.front();
    EXPECT_EQ(row.stepLevel, 10);
    // Going from level 7 to 10 takes three upgrades, and each is priced at the level it starts
    // from.
    EXPECT_DOUBLE_EQ(row.stepCost, floor.GetUpgradeCostAt(7) + floor.GetUpgradeCostAt(8) +
                                       floor.GetUpgradeCostAt(9));
    // The gain is relative to the present speed: from 0.90 to 1.20 it is about 0.333, not 0.30.
    EXPECT_NEAR(row.speedGain, 1.20 / 0.90 - 1.0, 1e-6);  // the product table's speeds
    EXPECT_FALSE(row.canRankUp);
    EXPECT_TRUE(state.canMerge);
    EXPECT_EQ(state.mergeFloorID, 2);
    EXPECT_DOUBLE_EQ(state.mergeCost, game::FactoryMgr::Instance().GetMergeCost());
}

// Walks one floor through a rank-up, a speed step and a missing merge, and checks the text for
// each. The line is read straight after the gold is set, without a call to Fresh.
TEST(NextGoalTest, TheLineSpeaksThePlayersLanguageAndATapGoesToTheGoal) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::GoalLineProxy& line = *screen.window().goalLineProxy;
    game::FloorInfo& floor = screen.floor(1);
    floor.SetLevel(25);
    floor.RefreshData();
    game::CurrencyMgr::Instance().SetGold(0);
    EXPECT_EQ(line.goal.kind, GoalKind::RankUp);
    EXPECT_EQ(line.txtGoal->text(), "第1层可以升阶：收入永久×2");
    game::ShellSettings::Instance().SetLanguage(game::Language::English);
    // The wording changes with the language alone; neither floor nor gold is touched in between.
    EXPECT_EQ(line.txtGoal->text(), "Floor 1 can rank up: ×2 income for good");

    floor.SetLevel(9);
    floor.RefreshData();
    // Exactly the price of the one upgrade from 9 to 10, so the step counts as affordable and the
    // text names no missing amount.
    game::CurrencyMgr::Instance().SetGold(floor.GetUpgradeCostAt(9));
    EXPECT_EQ(line.txtGoal->text(), "Floor 1 to level 10: cycle 20% faster");
    ASSERT_TRUE(screen.click(*line.ItemGO));  // the row is on screen already: nothing moves
    // The window may not have been created yet, so a missing instance and an inactive one both
    // count as closed.
    EXPECT_EQ(
        game::FusionWindow::Instance() && game::FusionWindow::Instance()->gameObject().activeSelf(),
        false);

    floor.SetLevel(25);  // at its top and ranked as far as it goes: only the merge is left
    // Floor 1 can be prestiged once, so this level rules out another rank-up.
    floor.SetPrestigeLv(1);
    floor.RefreshData();
    game::CurrencyMgr::Instance().SetGold(game::FactoryMgr::Instance().GetMergeCost() - 510);
    EXPECT_EQ(line.goal.kind, GoalKind::MergeShort);
    EXPECT_EQ(line.txtGoal->text(), "Merge a new animal: 510 more");
    ASSERT_TRUE(screen.click(*line.ItemGO));
    // Gives the tap time to bring the window up before it is looked for.
    screen.game.RunSeconds(0.3);
    ASSERT_NE(game::FusionWindow::Instance(), nullptr);
    EXPECT_TRUE(game::FusionWindow::Instance()->gameObject().activeInHierarchy());
}

TEST(NextGoalTest, ATapOnAFloorGoalScrollsItsRowIntoView) {
    MainScreen screen;
    // Five openings make the list long enough for floor 5's row to need scrolling.
    for (const char* pair : {"1_2", "1_3", "2_3", "1_4", "2_4"}) screen.UnlockFloor(pair);
    screen.game.RunFrames(2);
    game::GoalLineProxy& line = *screen.window().goalLineProxy;
    game::FloorInfo& last = screen.floor(5);
    last.SetLevel(25);
    last.RefreshData();
    // No gold is set after the level change here, so the line is told to work out its goal again.
    line.Fresh();
    ASSERT_EQ(line.goal.kind, GoalKind::RankUp);
    ASSERT_EQ(line.goal.floorID, 5);
    line.scroll->SetNormalizedPosition({0.0f, 1.0f});  // back at the roof
    screen.game.RunFrames(2);
    const float before = line.scroll->normalizedPosition().y;
    ASSERT_TRUE(screen.click(*line.ItemGO));
    screen.game.RunFrames(2);
    // Only movement is checked, not the final position, which depends on the layout.
    EXPECT_NE(line.scroll->normalizedPosition().y, before);
}

}  // namespace
