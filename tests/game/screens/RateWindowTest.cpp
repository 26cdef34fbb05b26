/*
 * Checks when the rating prompt opens and what its two buttons do. Tests either send the ShowRate
 * message themselves or raise a real floor to level 15 and let the game send it. A counting bridge
 * stands in for the platform's rating dialog, so a test can tell how often it was asked for. As a
 * member of the fixture, the bridge is in place before the game starts and until after it has
 * ended.
 */
#include <gtest/gtest.h>

#include "engine/platform/RatingBridge.h"
#include "engine/ui/EventSystem.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/FloorView.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/RateWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/PopupTestSupport.h"

using game::RateWindow;
using popup_test::Click;

namespace {

class CountingBridge : public engine::RatingBridge {
public:
    // Installs itself for as long as it lives and clears the slot on destruction, so the next test
    // never meets a dangling pointer.
    CountingBridge() { Install(this); }
    ~CountingBridge() override { Install(nullptr); }
    void ShowRate() override { ++calls; }
    int calls = 0;
};

class RateWindowTest : public popup_test::PopupTest {
protected:
    static bool RateOpen() {
        RateWindow* window = RateWindow::Instance();
        // There may be no window object before the first prompt, which counts as closed.
        return window && window->hasOpen;
    }
    static void Announce(int floor, int level) {
        game::Send::SendMsg(game::SendType::ShowRate,
                            {game::Payload::Int(floor), game::Payload::Int(level)});
    }
    void OpenPrompt() {
        Announce(1, 15);
        game->RunSeconds(0.5);  // past the opening animation
        // Ends only this helper when it fails, not the test that called it.
        ASSERT_TRUE(RateOpen());
    }
    CountingBridge bridge;
};

TEST_F(RateWindowTest, OnlyTheFirstFloorAtLevelFifteenOpensThePrompt) {
    // Each case is one step away from floor 1 at level 15. They share one game with the
    // announcement that follows, which also shows that a refused one doesn't use up the prompt.
    const struct { int floor, level; } quiet[] = {{1, 14}, {1, 16}, {2, 15}};
    for (const auto& c : quiet) {
        Announce(c.floor, c.level);
        Frame();
        EXPECT_FALSE(RateOpen()) << c.floor << " at " << c.level;
    }
    Announce(1, 15);
    Frame();
    EXPECT_TRUE(RateOpen());
}

TEST_F(RateWindowTest, UpgradingTheFirstFloorToFifteenOpensThePrompt) {
    game::FactoryMgr::Instance().FloorUnlock("1_2", true);
    game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();  // the merge's reveal
    game::FloorInfo* floor =
        game::FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
    ASSERT_NE(floor, nullptr);
    // One level short, so the single upgrade below lands exactly on 15. The cost is read after
    // this, as it has to be the cost at this level.
    floor->SetLevel(14);
    game::CurrencyMgr::Instance().SetGold(floor->GetUpgradeCost() * 10);
    ASSERT_TRUE(floor->TryUpgrade());
    Frame();
    EXPECT_TRUE(RateOpen());
}

// Reaching level 15 in the middle of a held Upgrade: the prompt waits until the hold ends.
TEST_F(RateWindowTest, ThePromptWaitsForAHeldUpgradeToEnd) {
    game::FactoryMgr::Instance().FloorUnlock("1_2", true);
    game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();  // the merge's reveal
    game::FloorInfo* floor =
        game::FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
    ASSERT_NE(floor, nullptr);
    // Two levels short, so level 15 is reached by the hold's repeats and not by a lone click.
    floor->SetLevel(13);
    // Gold for many upgrades at rising cost; if it ran out, the hold would stall before passing
    // 15.
    game::CurrencyMgr::Instance().SetGold(floor->GetUpgradeCost() * 1000);
    Frame();
    game::FloorView* view = game::FactoryViewMgr::Instance().GetFloorView(1);
    ASSERT_TRUE(view && view->btnUpgrade);
    // Press gives back the point that Release needs later; until then the button counts as held.
    const auto at = engine::EventSystem::Press(view->btnUpgrade->gameObject());
    ASSERT_TRUE(at) << at.error().detail;
    game->RunSeconds(1.5);
    // Past 16 means that level 15 came and went during the hold. Without this, a closed prompt
    // would prove nothing.
    ASSERT_GT(floor->Level(), 16) << "the hold repeated past level 15";
    EXPECT_FALSE(RateOpen()) << "the prompt waits while the button is held";
    engine::EventSystem::Release(*at);
    game->RunSeconds(0.5);
    EXPECT_TRUE(RateOpen()) << "and opens once it is let go";
}

TEST_F(RateWindowTest, YesAsksThePlatformOnceAndCloses) {
    OpenPrompt();
    Click(RateWindow::Instance()->gameObject(), "Root/BG/btnYes");
    Frame();
    EXPECT_EQ(bridge.calls, 1);
    EXPECT_FALSE(RateOpen());
}

TEST_F(RateWindowTest, NoOnlyCloses) {
    OpenPrompt();
    Click(RateWindow::Instance()->gameObject(), "Root/BG/btnNo");
    Frame();
    EXPECT_EQ(bridge.calls, 0);
    EXPECT_FALSE(RateOpen());
    // Opened again, its buttons still answer once each.
    OpenPrompt();
    // If reopening attached the button's handler a second time, one click would count 2. The count
    // of 1 also confirms that the earlier No asked for nothing.
    Click(RateWindow::Instance()->gameObject(), "Root/BG/btnYes");
    Frame();
    EXPECT_EQ(bridge.calls, 1);
}

}  // namespace
