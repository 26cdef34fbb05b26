/*
 * Checks the panels of the main screen against the managers behind them. Each test builds its own
 * MainScreen, changes a value or sends a message, and reads the panel's widgets, mostly without
 * running a frame, so the panels must react within the call. There are two kinds of source:
 * setters such as SetGold() reach the display by themselves, while plain fields such as TotalMul
 * and CompleteCount need the matching message sent after they are written. Time is run only for
 * the countdown and the flying coins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/ToolMgr.h"
#include "game/features/MissionMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/BottomPanelProxy.h"
#include "game/screens/FxCoinProxy.h"
#include "game/screens/ShopWindow.h"
#include "game/screens/TimePanelProxy.h"
#include "game/screens/TopPanelProxy.h"
#include "game/ui/UIRootTwoD.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using screens_test::MainScreen;

// No frame runs between setter and check, so the counter has to be updated during the call. 1234
// is shortened to 1.23K, while 12 stays as it is.
TEST(TopDataWindowTest, TheCountersFollowCashAndDiamonds) {
    MainScreen screen;
    game::CurrencyMgr& money = game::CurrencyMgr::Instance();
    money.SetGold(1234);
    EXPECT_EQ(screen.top().txtCurrency->text(), "1.23K");
    money.SetGold(12);
    EXPECT_EQ(screen.top().txtCurrency->text(), "12");
    money.SetDiamond(250);
    EXPECT_EQ(screen.top().txtDiamond->text(), "250");
}

TEST(TopDataWindowTest, TheAddButtonsOpenTheShopAndTheCloseButtonClosesIt) {
    MainScreen screen;
    engine::GameObject& close = screen.top().btnClose->gameObject();
    EXPECT_FALSE(close.activeSelf());
    ASSERT_TRUE(screen.click(screen.top().btnAddMoney->gameObject()));
    ASSERT_NE(game::ShopWindow::Instance(), nullptr);
    EXPECT_TRUE(game::ShopWindow::Instance()->hasOpen);

    // The message carries the name of the window that the shared close button should act on. The
    // button appears only with it, and a click then closes the window of that name.
    game::Send::SendMsg(game::SendType::ShowTopClose, {game::Payload::String("ShopWindow")});
    EXPECT_TRUE(close.activeSelf());
    EXPECT_TRUE(screen.top().isShowOtherWindow);
    ASSERT_TRUE(screen.click(close));
    EXPECT_FALSE(game::ShopWindow::Instance()->hasOpen);
    EXPECT_FALSE(close.activeSelf());
    EXPECT_FALSE(screen.top().isShowOtherWindow);
    // The name is kept after closing; whether another window is showing is told by
    // isShowOtherWindow, not by an empty name.
    EXPECT_EQ(screen.top().closeWindowName, "ShopWindow");
}

TEST(BottomPanelTest, TheMergeBadgeFollowsWhetherAMergeCanBePaid) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::BottomPanelProxy& bar = *screen.window().bottomPanelProxy;
    game::CurrencyMgr& money = game::CurrencyMgr::Instance();
    // Goes from poor to rich and back, so the badge has to switch off as well as on. The expected
    // state comes from MergeCheck() itself, which keeps the test independent of the merge price.
    for (double gold : {0.0, 1e12, 0.0}) {
        money.SetGold(gold);
        EXPECT_EQ(bar.imgMergeTip->gameObject().activeSelf(),
                  game::FactoryMgr::Instance().MergeCheck(""));
    }
    money.SetGold(1e12);
    // The loop would also pass if the merge check never changed its answer; this pins down that
    // the badge really is lit at 1e12.
    EXPECT_TRUE(bar.imgMergeTip->gameObject().activeSelf());

    // A free animal on offer replaces the badge until the merge button is used.
    game::FusionInfo* offered = game::FactoryMgr::Instance().GetFusionInfo(3);
    game::Send::SendMsg(game::SendType::OnFreeUnlock,
                        {game::Payload::Ref<game::FusionInfo>(offered)});
    EXPECT_TRUE(bar.imgMergeADTip->gameObject().activeSelf());
    EXPECT_FALSE(bar.imgMergeTip->gameObject().activeSelf());
    EXPECT_EQ(bar.imgIcon->spriteName(), "Atlas/UI/animal/animal3");
    // A change of gold makes the bar look at the merge badge again. Although a merge can be paid,
    // the badge must stay hidden as long as the free offer stands.
    money.SetGold(2e12);
    EXPECT_FALSE(bar.imgMergeTip->gameObject().activeSelf());
    ASSERT_TRUE(screen.click(screen.at("Root/Scroll/Viewport/Unlock")));
    EXPECT_FALSE(bar.imgMergeADTip->gameObject().activeSelf());
}

TEST(TopPanelTest, AMultiplierOfOneHidesTheButtonAndClosesItsSlot) {
    MainScreen screen;
    game::TopPanelProxy& panel = *screen.window().topPanelProxy;
    EXPECT_FALSE(panel.btnMultiple->gameObject().activeSelf());
    EXPECT_FALSE(panel.recMul->gameObject().activeSelf());
    // Hiding the button alone would leave a gap in the row, so the slot's width must drop to zero
    // too.
    EXPECT_EQ(panel.recMul->rect().width, 0.0f);
}

TEST(TimePanelTest, TheDoubleIncomeRowCountsDownWhileTheBonusRuns) {
    MainScreen screen;
    game::TimePanelProxy& panel = *screen.window().timePanelProxy;
    game::TimeProgressView& row = panel.viewList.front();
    EXPECT_TRUE(panel.ItemGO->activeSelf());
    EXPECT_FALSE(row.ItemGO->activeSelf());
    EXPECT_EQ(panel.activeCount, 0);

    // The bonus is announced with OnDoubleIncomeOpen but ended below with DoubleIncomeOpen
    // carrying false: two separate messages with similar names.
    game::Send::SendMsg(game::SendType::OnDoubleIncomeOpen);
    EXPECT_TRUE(row.ItemGO->activeSelf());
    EXPECT_EQ(panel.activeCount, 1);
    EXPECT_EQ(row.txtTime->text(), game::ToolMgr::Instance().GetTimeDesc(300, true));

    // The extra half second keeps the check away from the moment when the once-a-second refresh is
    // due.
    screen.game.RunSeconds(10.5);
    const int left = game::FactoryMgr::Instance().GetIncomeTime();
    EXPECT_LT(left, 300);
    // Refreshed once a second: the row shows the time left now or a second ago.
    const game::ToolMgr& tools = game::ToolMgr::Instance();
    // If 289 seconds are left, the row may read 289 or still 290, depending on when it was last
    // refreshed.
    EXPECT_THAT(row.txtTime->text(),
                testing::AnyOf(tools.GetTimeDesc(static_cast<float>(left), true),
                               tools.GetTimeDesc(static_cast<float>(left + 1), true)));

    game::Send::SendMsg(game::SendType::DoubleIncomeOpen, {game::Payload::Bool(false)});
    EXPECT_FALSE(row.ItemGO->activeSelf());
    EXPECT_EQ(panel.activeCount, 0);
}

}  // namespace

namespace {

TEST(TopDataWindowTest, FlyingDiamondsBurstOutThenReachTheDiamondCounter) {
    MainScreen screen;
    const engine::Vec3 start{100, -300, 0};
    const engine::Vec3 target = screen.top().imgDiamond->transform().position();
    game::Send::SendMsg(game::SendType::ShowFlyCoin,
                        {game::Payload::Enum(game::CurrencyType::Diamond),
                         game::Payload::Vector(start), game::Payload::Int(3)});
    std::vector<game::FxCoinProxy*> coins;
    // The coins are looked up straight after the message, so they must be created within the call.
    // The pointers are kept because collected coins are only deactivated, not destroyed, and can
    // still be read at the end.
    for (const auto& child : game::UIRootTwoD::Instance()->systemCanvas->children()) {
        if (auto* coin = child->GetComponent<game::FxCoinProxy>()) coins.push_back(coin);
    }
    ASSERT_EQ(coins.size(), 3u);
    for (game::FxCoinProxy* coin : coins) {
        EXPECT_EQ(coin->spawnPos, start);
        EXPECT_EQ(coin->targetPos, target);
        const engine::Vec3 burst = coin->flyPos - start;
        // The direction of the burst is left open; only its length is fixed, at three quarters of
        // a unit from the start. A coin cannot be collected yet at this stage.
        EXPECT_NEAR(std::hypot(burst.x, burst.y), 0.75f * game::FxCoinProxy::kUnit, 0.01f);
        EXPECT_FALSE(coin->canCollect);
    }
    screen.game.RunSeconds(2.0);
    for (game::FxCoinProxy* coin : coins) {
        EXPECT_FALSE(coin->gameObject().activeSelf()) << "collected and back in the pool";
        // A world position goes through the parents' inverse and back: equal to rounding.
        const engine::Vec3 reached = coin->transform().position();
        EXPECT_NEAR(reached.x, target.x, 1e-3f);
        EXPECT_NEAR(reached.y, target.y, 1e-3f);
    }
}

}  // namespace

namespace {

TEST(TopPanelTest, TheMultiplierButtonShowsTheTotalBoostInAFullSlot) {
    MainScreen screen;
    game::TopPanelProxy& panel = *screen.window().topPanelProxy;
    // Writing the field changes nothing on screen; the message after it makes the panel read the
    // new total. The test goes up to 2 and back to 1 to show that the slot opens to the panel's
    // full width and closes again.
    game::BoostMgr::Instance().TotalMul = 2.0f;
    game::Send::SendMsg(game::SendType::TotalBoostMulChange);
    EXPECT_EQ(panel.txtMultiple->text(), "x2");
    EXPECT_TRUE(panel.btnMultiple->gameObject().activeSelf());
    EXPECT_EQ(panel.recMul->rect().width, panel.width);
    game::BoostMgr::Instance().TotalMul = 1.0f;
    game::Send::SendMsg(game::SendType::TotalBoostMulChange);
    EXPECT_FALSE(panel.recMul->gameObject().activeSelf());
    EXPECT_EQ(panel.recMul->rect().width, 0.0f);
}

TEST(BottomPanelTest, TheMissionBadgeCountsCompletedMissions) {
    MainScreen screen;
    game::BottomPanelProxy& bar = *screen.window().bottomPanelProxy;
    EXPECT_FALSE(bar.missionTipTR->activeSelf()) << "none completed yet";
    game::MissionMgr::Instance().CompleteCount = 3;
    // The message carries no number, so the bar has to read the count from MissionMgr. The count
    // must therefore be written before the message is sent.
    game::Send::SendMsg(game::SendType::MissionTip);
    EXPECT_TRUE(bar.missionTipTR->activeSelf());
    EXPECT_EQ(bar.txtMissionTip->text(), "3");
    game::MissionMgr::Instance().CompleteCount = 0;
    game::Send::SendMsg(game::SendType::MissionTip);
    EXPECT_FALSE(bar.missionTipTR->activeSelf());
}

}  // namespace
