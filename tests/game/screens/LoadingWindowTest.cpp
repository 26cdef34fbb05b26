/*
 * Follows the loading window through a game start: open and listening for progress while the
 * tables load, then closed, hidden and gone from both the listeners and the open list once the
 * main screen is up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/base/Send.h"
#include "game/screens/LoadingWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/support/GameHarness.h"

namespace {

using game::LoadingWindow;

// A message type without an entry in the table counts as having no listeners.
std::size_t ProgressListeners() {
    const auto& table = game::Send::Instance().GetBroadcastTable();
    const auto found = table.find(game::SendType::LoadingProgress);
    return found == table.end() ? 0 : found->second.size();
}

TEST(LoadingWindowTest, ShownWhileTheTablesLoadAndClosedWhenTheGameStarts) {
    testsupport::HeadlessGame game;
    game.RunFrames(1);
    LoadingWindow* loading = LoadingWindow::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->hasOpen);
    EXPECT_TRUE(loading->gameObject().activeInHierarchy());
    EXPECT_EQ(loading->gameObject().parent()->name(), "SystemPanel");
    EXPECT_EQ(ProgressListeners(), 1u);
    // Sent while the listener is registered, so the window has to handle a progress value before
    // it closes.
    game::Send::SendMsg(game::SendType::LoadingProgress, {game::Payload::Float(0.5f)});

    ASSERT_TRUE(game.RunUntilMain());
    EXPECT_FALSE(loading->hasOpen);
    EXPECT_FALSE(loading->gameObject().activeInHierarchy());
    EXPECT_EQ(ProgressListeners(), 0u);
    const auto& open = game::WindowMgr::Instance().openList;
    EXPECT_EQ(std::find(open.begin(), open.end(), "LoadingWindow"), open.end());
}

}  // namespace
