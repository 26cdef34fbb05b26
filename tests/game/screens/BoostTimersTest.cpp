// The timer panel shows a row for every running boost, with its multiple and the time left,
// and a toast when one ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "game/base/Send.h"
#include "game/economy/ToolMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/TimePanelProxy.h"
#include "game/ui/MsgTipWindow.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using game::BoostType;
using screens_test::MainScreen;

// Finds a row by the type of its boost. Rows without a boost are skipped, and the result is null
// if no row matches. The pointer leads into viewList itself, so it holds only while that list
// keeps its elements in place.
game::TimeProgressView* RowOf(game::TimePanelProxy& panel, BoostType type) {
    for (game::TimeProgressView& view : panel.viewList)
        if (view.boost && view.boost->type == type) return &view;
    return nullptr;
}

// Empty both when there is no tip window and when it is closed, so a test can compare with "" for
// no toast.
std::string Toast() {
    game::MsgTipWindow* tip = game::MsgTipWindow::Instance();
    return tip && tip->hasOpen ? tip->txtTitle->text() : "";
}

TEST(BoostTimersTest, EveryRunningBoostCountsDownInItsOwnRowAndSaysWhenItEnds) {
    MainScreen screen;
    game::TimePanelProxy& panel = *screen.window().timePanelProxy;
    game::BoostMgr& boosts = game::BoostMgr::Instance();
    // The panel has one row more than there are boost timers.
    ASSERT_EQ(panel.viewList.size(), boosts.timerList.size() + 1);
    EXPECT_EQ(panel.activeCount, 0);

    boosts.AddTime(BoostType::Boost_x5, 30);
    boosts.AddTime(BoostType::Boost_x1000, 95);
    game::TimeProgressView& five = *RowOf(panel, BoostType::Boost_x5);
    game::TimeProgressView& thousand = *RowOf(panel, BoostType::Boost_x1000);
    EXPECT_TRUE(five.ItemGO->activeSelf());
    EXPECT_TRUE(thousand.ItemGO->activeSelf());
    EXPECT_FALSE(RowOf(panel, BoostType::Boost_x2)->ItemGO->activeSelf());
    EXPECT_EQ(panel.activeCount, 2);
    EXPECT_EQ(five.txtMultiple->text(), "x5");
    EXPECT_EQ(thousand.txtMultiple->text(), "x1000");
    const game::ToolMgr& tools = game::ToolMgr::Instance();
    EXPECT_EQ(five.txtTime->text(), tools.GetTimeDesc(30, true));
    EXPECT_EQ(thousand.txtTime->text(), tools.GetTimeDesc(95, true));

    // The clock and the frames are moved separately. The boost is expected to lose only the 10
    // seconds of the clock, 30 - 10 = 20, while the frames let the panel redraw.
    engine::Clock::AdvanceSeconds(10);
    screen.game.RunSeconds(1.1);
    EXPECT_EQ(five.txtTime->text(), tools.GetTimeDesc(20, true));
    EXPECT_EQ(Toast(), "");

    // 35 seconds have now passed: x5 ended 5 seconds ago and x1000 has 95 - 35 = 60 left.
    engine::Clock::AdvanceSeconds(25);  // x5 is over, x1000 runs on
    screen.game.RunSeconds(1.1);
    EXPECT_FALSE(five.ItemGO->activeSelf());
    EXPECT_TRUE(thousand.ItemGO->activeSelf());
    EXPECT_EQ(panel.activeCount, 1);
    EXPECT_EQ(Toast(), "收入x5加成已结束");
}

TEST(BoostTimersTest, TheEndOfTheDoubleIncomeIsToldToo) {
    MainScreen screen;
    game::Send::SendMsg(game::SendType::OnDoubleIncomeOpen);
    screen.game.RunSeconds(1.0);
    // Nothing is shown at the opening, so the toast below can only come from the message that ends
    // it.
    EXPECT_EQ(Toast(), "");
    game::Send::SendMsg(game::SendType::DoubleIncomeOpen, {game::Payload::Bool(false)});
    EXPECT_EQ(Toast(), "收入x2加成已结束");
}

}  // namespace
