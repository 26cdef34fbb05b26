/*
 * Checks the window in which a floor gives up its level for a higher rank and a lasting income
 * bonus. FirstFloor provides the floor, Open shows the window for it, and the tests compare the
 * preview with the floor's state after the advert. The rank changes only once the advert has paid
 * out, so tests that expect a change run past it, and the one about closing stops before.
 */
#include <gtest/gtest.h>

#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/ResetFloorWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"

using game::FactoryMgr;
using game::ResetFloorWindow;
using game::WindowMgr;
using overlay_test::SpriteAt;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::TextAt;

namespace {

class ResetFloorWindowTest : public overlay_test::OverlayTest {
protected:
    // Unlocking opens the new-floor window, which is closed here so that it doesn't get in the
    // way. The floor stays with its factory; callers only borrow it.
    game::FloorInfo& FirstFloor() {
        FactoryMgr::Instance().FloorUnlock("1_2", true);
        WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
        return *FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
    }
    ResetFloorWindow& Open(game::FloorInfo& floor) {
        WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
        ResetFloorWindow* window = ResetFloorWindow::Instance();
        // The window is opened first and then given its floor. It gets a pointer, so the rank-up
        // acts on the very object the test goes on reading.
        window->SetData(&floor);
        game->RunSeconds(0.3);  // past the opening animation
        return *window;
    }
};

TEST_F(ResetFloorWindowTest, ShowsTheNextRankAndPrestigesAfterTheAdvert) {
    game::FloorInfo& floor = FirstFloor();
    ASSERT_EQ(floor.PrestigeLv(), 0);
    ResetFloorWindow& window = Open(floor);
    const engine::GameObject& root = window.gameObject();

    EXPECT_EQ(SpriteAt(root, "Root/BG/BG/imgIcon"), "ranking1");
    // At rank 0 the current stage is shown without a number, unlike the next one.
    EXPECT_EQ(TextAt(root, "Root/BG/txtCurStage"), "阶级");
    EXPECT_EQ(TextAt(root, "Root/BG/BG/txtNextStage"), "阶级 1");
    EXPECT_EQ(TextAt(root, "Root/BG/BG/txtProfit"), "永久收益 ×2");

    Click(root, "Root/BG/Buttons/btnAD");
    RunPastAdvert();

    EXPECT_EQ(floor.PrestigeLv(), 1);
    EXPECT_FALSE(window.hasOpen);
}

TEST_F(ResetFloorWindowTest, TheProfitBonusGrowsWithTheRank) {
    game::FloorInfo& floor = FirstFloor();
    // Set before opening, as the window shows the rank after the present one: 2 gives rank 3 and
    // its icon. The bonus doubles with each rank, so rank 1 reads ×2 and rank 3 reads 2 * 2 * 2 =
    // ×8.
    floor.SetPrestigeLv(2);
    ResetFloorWindow& window = Open(floor);

    EXPECT_EQ(SpriteAt(window.gameObject(), "Root/BG/BG/imgIcon"), "ranking3");
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/BG/txtNextStage"), "阶级 3");
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/BG/txtProfit"), "永久收益 ×8");
}

// Before the player agrees, the window says in numbers what the rank-up does; afterwards the
// floor is where it said, and its row celebrates.
TEST_F(ResetFloorWindowTest, ShowsTheLevelIncomeAndStarsBeforeAndAfterTheRankUp) {
    game::FloorInfo& floor = FirstFloor();
    floor.SetLevel(25);
    // Brings the floor's derived values in line with level 25 before its income is read below.
    floor.RefreshData();
    const game::ToolMgr& tools = game::ToolMgr::Instance();
    // Formatted with the same arguments as the income at the end, so that the texts can be
    // compared directly.
    const std::string before = tools.ACNum(floor.GetPerSecondIncome(), false, 3);
    ResetFloorWindow& window = Open(floor);
    const engine::GameObject& root = window.gameObject();

    EXPECT_EQ(TextAt(root, "Root/BG/BG/txtLevel"), "等级 25 → 1");
    EXPECT_EQ(TextAt(root, "Root/BG/BG/txtStars"), "星星 5 → 1");
    const std::string income = TextAt(root, "Root/BG/BG/txtIncome");
    const std::string prefix = "收益 " + before + "/秒 → ";
    ASSERT_TRUE(income.starts_with(prefix) && income.ends_with("/秒")) << income;
    // Cuts out the promised income: from "收益 A/秒 → B/秒" it keeps B. The sizes are byte counts
    // throughout, so the multi-byte characters cancel out. The ASSERT above has to come first, or
    // substr could start past the end.
    const std::string after =
        income.substr(prefix.size(), income.size() - prefix.size() - std::string("/秒").size());
    EXPECT_NE(after, before);

    Click(root, "Root/BG/Buttons/btnAD");
    RunPastAdvert();

    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(floor.PrestigeLv(), 1);
    // The floor's real income after the rank-up must read exactly as the window promised
    // beforehand.
    EXPECT_EQ(tools.ACNum(floor.GetPerSecondIncome(), false, 3), after);
    // One star, as in the preview's "5 → 1".
    EXPECT_EQ(floor.GetShowStep(), 1);
}

TEST_F(ResetFloorWindowTest, ClosingOrAMissingAdvertLeavesTheFloorAsItWas) {
    game::FloorInfo& floor = FirstFloor();
    ResetFloorWindow& window = Open(floor);
    Click(window.gameObject(), "Root/BG/Buttons/btnAD");  // the only loaded advert starts playing

    // With the only advert already playing, this tap can't start another; it must answer with the
    // toast and leave the window open.
    Click(window.gameObject(), "Root/BG/Buttons/btnAD");
    EXPECT_EQ(OpenToast(), "请等待");
    EXPECT_TRUE(window.hasOpen);

    // Closes while the advert is still playing, before it has paid out, so the floor must keep its
    // rank of 0.
    Click(window.gameObject(), "Root/BG/btnClose");
    EXPECT_FALSE(window.hasOpen);
    EXPECT_EQ(floor.PrestigeLv(), 0);
}

}  // namespace
