// The CEO and mission windows reached the way a player reaches them: from the main screen.
#include <gtest/gtest.h>

#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/features/MissionMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/BottomPanelProxy.h"
#include "game/screens/CEOPanelProxy.h"
#include "game/screens/CEOUpgradeWindow.h"
#include "game/screens/CEOWindow.h"
#include "game/screens/MissionWindow.h"
#include "game/screens/TopPanelProxy.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using screens_test::MainScreen;

TEST(PopupsFromMainScreenTest, HiringFromTheCEOButtonPutsThePortraitOnTheMainScreen) {
    MainScreen screen;
    // The floor gives the main screen something to manage before the button for hiring is used.
    screen.UnlockFloor("1_2");
    game::BottomPanelProxy& bar = *screen.window().bottomPanelProxy;
    ASSERT_TRUE(screen.click(bar.btnCEO->gameObject()));
    screen.game.RunSeconds(0.5);
    game::CEOWindow& list = *game::CEOWindow::Instance();
    ASSERT_TRUE(list.hasOpen);

    ASSERT_TRUE(screen.click(*list.gameObject().Find("Root/BG/hire/btnHire")));
    // The list is closed first, so that the portrait on the main screen can be clicked.
    ASSERT_TRUE(screen.click(*list.gameObject().Find("Root/BG/btnClose")));
    screen.game.RunSeconds(0.5);

    const auto& portraits = screen.window().topPanelProxy->ceoPanelProxy->buttons();
    ASSERT_EQ(portraits.size(), 1u);
    ASSERT_TRUE(screen.click(*portraits[0]->gameObject().Find("BtnCeo")));
    screen.game.RunSeconds(0.5);
    game::CEOUpgradeWindow& detail = *game::CEOUpgradeWindow::Instance();
    EXPECT_TRUE(detail.hasOpen);
    // Compared by address: the detail window must show the very object held by CEOMgr, not an
    // equal copy.
    EXPECT_EQ(detail.info(), game::CEOMgr::Instance().infoList.front().get());
}

TEST(PopupsFromMainScreenTest, CollectingFromTheMissionButtonPaysAndClearsTheBadge) {
    MainScreen screen;
    screen.UnlockFloor("1_2");  // the bottom buttons show from the first floor on
    game::Send::SendMsg(game::SendType::MissionValueAdd,
                        {game::Payload::Enum(game::MissionType::UnlockFactory),
                         game::Payload::Double(3), game::Payload::Int(1)});
    game::BottomPanelProxy& bar = *screen.window().bottomPanelProxy;
    // At least one rather than exactly one, since unlocking the floor and the reported 3 may
    // complete more than one mission.
    ASSERT_GE(game::MissionMgr::Instance().CompleteCount, 1);
    EXPECT_TRUE(bar.missionTipTR->activeSelf());
    const double diamonds = game::CurrencyMgr::Instance().Diamond();

    ASSERT_TRUE(screen.click(bar.btnMission->gameObject()));
    screen.game.RunSeconds(0.5);
    game::MissionWindow& missions = *game::MissionWindow::Instance();
    ASSERT_TRUE(missions.hasOpen);
    // Read again after the window has opened, so that the comparison below covers the collect
    // click alone.
    const int completeBefore = game::MissionMgr::Instance().CompleteCount;
    game::MissionView* row = missions.GetView(0);
    ASSERT_TRUE(row->info()->CanComplete());
    // Has to be read before the click: collecting refills the slot, and the row's info would then
    // give the next mission's reward.
    const int reward = row->info()->Reward();
    ASSERT_TRUE(screen.click(*row->gameObject().Find("BG/btnCollect")));

    EXPECT_EQ(game::CurrencyMgr::Instance().Diamond(), diamonds + reward);
    EXPECT_EQ(game::MissionMgr::Instance().CompleteCount, completeBefore - 1);
    // The badge goes out only with the last waiting mission. With 2 completed before the click it
    // stays lit for the other one; with 1 it disappears.
    EXPECT_EQ(bar.missionTipTR->activeSelf(), completeBefore > 1);
}

}  // namespace
