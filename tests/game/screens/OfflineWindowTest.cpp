/*
 * Checks the window that offers income for time away: the sum, what its buttons pay and how a
 * return to the game opens it. Offer sets the scene with an earning floor, no gold and 600 seconds
 * away, and reads goldBefore last, so that Paid gives the gold gained since. The floor keeps
 * earning whenever frames run. Sums are therefore compared exactly only where no frame has passed
 * since Offer, and by range after an advert.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/OfflineWindow.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"

using game::CurrencyMgr;
using game::FactoryMgr;
using game::OfflineWindow;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::TextAt;

namespace {

class OfflineWindowTest : public overlay_test::OverlayTest {
protected:
    // A first floor that earns; the window offered for ten minutes away.
    OfflineWindow& Offer() {
        // One test calls this four times in the same game, so the floor is unlocked only while
        // nothing earns yet.
        if (FactoryMgr::Instance().FactorysPerSecondIncome <= 0.0) {
            FactoryMgr::Instance().FloorUnlock("1_2", true);
            // Unlocking the floor brings up its own window, which is closed so that it doesn't
            // stand over the one under test.
            game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
        }
        income = FactoryMgr::Instance().FactorysPerSecondIncome;
        EXPECT_GT(income, 0.0);
        // With gold near zero, the subtraction in Paid loses little to rounding.
        CurrencyMgr::Instance().SetGold(0);
        OfflineWindow* window = OfflineWindow::Instance();
        window->OpenWindow(600);
        game->RunSeconds(0.3);  // past the opening animation
        EXPECT_TRUE(window->hasOpen);
        // Floor 1 keeps earning meanwhile; only the window's payment is looked at.
        goldBefore = CurrencyMgr::Instance().Gold();
        return *window;
    }
    double Paid() const { return CurrencyMgr::Instance().Gold() - goldBefore; }

    double income = 0.0;
    double goldBefore = 0.0;
};

TEST_F(OfflineWindowTest, OffersIncomeTimesTheTimeAway) {
    // Has to be set before the offer. The cap of a new player is 300 seconds, which would count
    // only half of the 600; with 3600 the whole time counts, and the cap reads as 1 hour 0
    // minutes.
    game::OfflineMgr::Instance().maxOffTime = 3600;  // as if CEOs had raised the cap
    OfflineWindow& window = Offer();
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/txtCap"),
              "离开的时间最多计入 1 小时 0 分。雇用或升级有“离线收益时间上限”技能的CEO可以延长。");
    EXPECT_DOUBLE_EQ(window.reward, income * 600);
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/missionsBg/txtCount"),
              game::ToolMgr::Instance().ACNum(income * 600, false, 3));
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/btnDiamond/txtCount"), "50");
}

TEST_F(OfflineWindowTest, EachButtonPaysItsMultipleOnce) {
    struct Case {
        // multiple is applied to the window's reward; diamondsLeft is what remains of the 60 set
        // before the click. Only the triple costs diamonds: 60 - 50 = 10.
        const char* button;
        double multiple;
        double diamondsLeft;
    };
    for (const Case& c : {Case{"Root/BG/btnCollect", 1, 60}, Case{"Root/BG/btnClose", 1, 60},
                          Case{"Root/BG/btnAD", 2, 60}, Case{"Root/BG/btnDiamond", 3, 10}}) {
        SCOPED_TRACE(c.button);
        // Set again in each round, so that no case depends on what an earlier one spent.
        CurrencyMgr::Instance().SetDiamond(60);
        OfflineWindow& window = Offer();
        Click(window.gameObject(), c.button);
        // Run for the buttons without an advert too, so a late second payment from one of them
        // would also be seen.
        RunPastAdvert();
        const double paid = CurrencyMgr::Instance().Gold() - goldBefore;
        // What the floor earned during the advert is not the window's.
        EXPECT_GE(paid, window.reward * c.multiple);
        // Allows five seconds of the floor's own earnings. If the reward is worth 300 seconds of
        // income, the plain case accepts from 300 up to 305 seconds' worth, and a double payment
        // of 600 falls well outside.
        EXPECT_LT(paid, window.reward * c.multiple + income * 5);
        EXPECT_FALSE(window.hasOpen);
        EXPECT_EQ(CurrencyMgr::Instance().Diamond(), c.diamondsLeft);
        game->RunSeconds(1.0);
    }
}

TEST_F(OfflineWindowTest, TooFewDiamondsGreyTheTripleAndOnlyShowTheToast) {
    // One below the price of 50, so that the single diamond added later is just enough.
    CurrencyMgr::Instance().SetDiamond(49);
    OfflineWindow& window = Offer();
    // Lambdas, because colour and icon are read again after the diamonds change.
    const auto face = [&] {
        return engine::Color(
            window.btnDiamond->gameObject().GetComponent<engine::UiImage>()->color());
    };
    const auto icon = [&] {
        return window.btnDiamond->gameObject()
            .Find("imgDiamond")
            ->GetComponent<engine::UiImage>()
            ->spriteName();
    };
    EXPECT_EQ(face(), OfflineWindow::kShortOfDiamondsColor);
    EXPECT_EQ(icon(), "Atlas/UI/lock") << "not by colour alone";

    Click(window.gameObject(), "Root/BG/btnDiamond");

    EXPECT_EQ(OpenToast(), "钻石不多");
    EXPECT_TRUE(window.hasOpen);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 49);
    // Exactly zero, since no frame has let the floor earn since goldBefore was read.
    EXPECT_EQ(Paid(), 0.0);
    // Diamonds that arrive while the window is open light the button up.
    CurrencyMgr::Instance().AddDiamond(1);
    // No refresh and no frame in between: the open window has to react to the change of currency
    // itself.
    EXPECT_NE(face(), OfflineWindow::kShortOfDiamondsColor);
    EXPECT_EQ(icon(), "Atlas/UI/diamond");
}

TEST_F(OfflineWindowTest, ClosingDuringTheAdvertPaysThePlainSumAndTheAdvertNothingMore) {
    OfflineWindow& window = Offer();
    const double reward = window.reward;
    Click(window.gameObject(), "Root/BG/btnAD");
    // The second tap must start nothing new; it only brings up the toast checked below.
    Click(window.gameObject(), "Root/BG/btnAD");
    EXPECT_EQ(OpenToast(), "请等待");  // the advert is playing
    Click(window.gameObject(), "Root/BG/btnClose");
    EXPECT_EQ(Paid(), reward);

    RunPastAdvert();

    // The plain sum is already paid. An advert that still paid out would add at least one more
    // reward and reach 2 * reward, while the floor's earnings alone stay below it.
    EXPECT_LT(Paid(), 2 * reward);
}

TEST_F(OfflineWindowTest, NoIncomeOpensNoWindow) {
    // A fresh game has no earning floor. This makes sure the window stays shut for want of income
    // and not for some other reason.
    ASSERT_EQ(FactoryMgr::Instance().FactorysPerSecondIncome, 0.0);
    OfflineWindow* window = OfflineWindow::Instance();
    window->OpenWindow(600);
    EXPECT_FALSE(window->hasOpen);
}

TEST_F(OfflineWindowTest, ComingBackAfterTenMinutesOffersTheCappedSum) {
    FactoryMgr::Instance().FloorUnlock("1_2", true);
    game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
    game->RunSeconds(1.0);
    game->LoseFocus();
    // Lets the game handle the loss of focus before the clock jumps, so that the ten minutes fall
    // after the moment of leaving.
    game->RunFrames(1);

    engine::Clock::AdvanceSeconds(600);
    game->host().InjectFocus(true);
    game->RunSeconds(0.3);

    OfflineWindow* window = OfflineWindow::Instance();
    ASSERT_TRUE(window->hasOpen);
    // Ten minutes away count as the five a new player may be paid for.
    EXPECT_DOUBLE_EQ(window->reward, FactoryMgr::Instance().FactorysPerSecondIncome * 300);
    EXPECT_EQ(window->txtAway->text(), "离开 10 分 · 计入 5 分") << "the cap is no surprise";
    EXPECT_EQ(window->txtCap->text(),
              "离开的时间最多计入 5 分。雇用或升级有“离线收益时间上限”技能的CEO可以延长。");
}

// Needs no game, hence no fixture. Smaller units are dropped, not rounded: 11 * 60 + 59 seconds is
// "11 分". From an hour on, minutes are shown even when zero, and hours run past 24 without turning
// into days.
TEST(OfflineAwayText, TheTimeAwayInHoursMinutesAndSeconds) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0 秒"},
                                                          {40, "40 秒"},
                                                          {60, "1 分"},
                                                          {11 * 60 + 59, "11 分"},
                                                          {3 * 3600 + 12 * 60 + 5, "3 小时 12 分"},
                                                          {50 * 3600, "50 小时 0 分"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(game::DurationText(seconds), text);
}

}  // namespace
