/*
 * Checks that switching to the state the game is already in still does the full work of a switch:
 * open windows are closed and the state's own windows opened again, with an error logged beside
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/app/GameStateMgr.h"
#include "game/screens/MainWindow.h"
#include "game/screens/TopDataWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/support/GameHarness.h"

namespace {

using game::GameState;
using game::WindowMgr;

TEST(GameStateMgrTest, ASwitchClosesTheOpenWindowsThenOpensTheStatesOwn) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    // An extra window is opened first, so that its closing can be seen after the switch.
    game::MsgTipWindow::ShowTip("请等待");
    ASSERT_TRUE(game::MsgTipWindow::Instance()->hasOpen);
    engine::Log::StartCapture();

    game::GameStateMgr::Instance().SwitchState(GameState::Main);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error,
                                              "The Same State, Please Check Code"));
    EXPECT_FALSE(game::MsgTipWindow::Instance()->hasOpen);
    EXPECT_TRUE(game::MainWindow::Instance()->hasOpen);
    EXPECT_TRUE(game::TopDataWindow::Instance()->hasOpen);
    // The list is compared in order, so MainWindow must be opened before TopDataWindow.
    EXPECT_EQ(WindowMgr::Instance().openList,
              (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    engine::Log::ClearCapture();
}

}  // namespace
