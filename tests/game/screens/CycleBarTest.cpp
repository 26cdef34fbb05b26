/*
 * Checks the production bar of a floor row, first as plain arithmetic and then on a real main
 * screen. CycleBarAt turns the time into a cycle and the cycle's length into a fill, a steady
 * flag, a payout rate and the delay to the next step. The later tests unlock floors, run the game
 * and compare what the rows show with the floors' own timing.
 */
#include <gtest/gtest.h>

#include "game/refdata/records/RefProduct.h"
#include "game/screens/CycleBar.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

TEST(CycleBarTest, TheFillFollowsTheTimeIntoTheCycle) {
    struct Case {
        float into, cycle;
        float fill;
        bool steady;
        double payouts;
    };
    const Case cases[] = {
        {0.0f, 4.0f, 0.0f, false, 0.0},   {1.0f, 4.0f, 0.25f, false, 0.0},
        {3.99f, 4.0f, 0.99f, false, 0.0}, {4.0f, 4.0f, 1.0f, false, 0.0},
        {9.0f, 4.0f, 1.0f, false, 0.0},  // an overshoot before the payout shows full
        {-1.0f, 4.0f, 0.0f, false, 0.0},  {0.4f, 0.8f, 0.5f, false, 0.0},
        {0.01f, 0.05f, 1.0f, true, 20.0},  // shorter than a few frames: full and steady
        {0.0f, 0.0f, 0.0f, false, 0.0},    // not producing
        {0.0f, -1.0f, 0.0f, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.into) + " of " + std::to_string(c.cycle));
        const game::CycleBarShow show = game::CycleBarAt(c.into, c.cycle);
        // The expected values are floats such as 0.99, so the match is within 1e-4, not exact.
        EXPECT_NEAR(show.fill, c.fill, 1e-4);
        EXPECT_EQ(show.steady, c.steady);
        EXPECT_NEAR(show.payoutsPerSecond, c.payouts, 1e-4);
        if (c.steady || c.cycle <= 0.0f) {
            EXPECT_EQ(show.nextStepIn, 0.0);
        }
    }
}

TEST(CycleBarTest, AMovingBarAsksForTheFrameOfItsNextStepOnly) {
    // Ten steps a second for a four-second cycle: the next one is due within a step, never 0.
    for (float into : {0.0f, 0.01f, 0.039f, 2.0f, 3.98f}) {
        SCOPED_TRACE(into);
        const game::CycleBarShow show = game::CycleBarAt(into, 4.0f);
        EXPECT_GT(show.nextStepIn, 0.0);
        // Ten steps a second over four seconds makes the limit 0.1 s.
        EXPECT_LE(show.nextStepIn, 4.0 / game::kCycleBarSteps + 1e-6);
        // Asking again 0.1 ms after the promised moment keeps float rounding from landing just
        // short of the step.
        const game::CycleBarShow later =
            game::CycleBarAt(into + float(show.nextStepIn) + 1e-4f, 4.0f);
        EXPECT_GT(later.fill, show.fill);
    }
}

TEST(CycleBarTest, EveryRowShowsItsFloorsCycle) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.UnlockFloor("1_3");
    for (double seconds : {0.5, 1.3, 2.2}) {
        screen.game.RunSeconds(seconds);
        for (int id : {1, 2}) {
            SCOPED_TRACE("floor " + std::to_string(id) + " after " + std::to_string(seconds));
            const game::FloorInfo& floor = screen.floor(id);
            game::FloorView& row = *screen.row(id);
            ASSERT_GT(floor.ProductMoveTime(), 0.0f);
            // The bar moves in steps, so it may differ from the floor's exact time by one step.
            EXPECT_NEAR(row.imgCycle->fillAmount(), floor.CurTime() / floor.ProductMoveTime(),
                        1.0 / game::kCycleBarSteps + 1e-4);
            EXPECT_FALSE(row.txtRate->gameObject().activeSelf());
        }
    }
}

TEST(CycleBarTest, ARowWhoseCycleIsTooShortShowsAFullSteadyBarAndItsPayouts) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorInfo& floor = screen.floor(1);
    game::RefProduct::cacheMap.at(floor.Level()).Speed = 40.0f;  // a 0.05 s cycle
    // The floor takes the edited speed over here; at 1 / 0.05 s the label must read 20 payouts a
    // second.
    floor.RefreshData();
    game::FloorView& row = *screen.row(1);
    for (int frame = 0; frame < 5; ++frame) {
        screen.game.RunFrames(1);
        EXPECT_FLOAT_EQ(row.imgCycle->fillAmount(), 1.0f);
    }
    EXPECT_TRUE(row.txtRate->gameObject().activeSelf());
    EXPECT_EQ(row.txtRate->text(), "20次/秒");
}

}  // namespace
