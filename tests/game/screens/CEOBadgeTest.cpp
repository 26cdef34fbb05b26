// The CEO button carries a badge while a hire is free or the diamonds cover one.
#include <gtest/gtest.h>

#include "game/economy/CurrencyMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/BottomPanelProxy.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

TEST(CEOBadgeTest, TheBadgeShowsWhileAHireIsFreeOrAffordable) {
    screens_test::MainScreen screen;
    game::BottomPanelProxy& bar = *screen.window().bottomPanelProxy;
    game::CEOMgr& ceos = game::CEOMgr::Instance();
    game::CurrencyMgr& money = game::CurrencyMgr::Instance();
    money.SetDiamond(0);
    EXPECT_TRUE(bar.ceoTip->activeSelf());  // the first hire costs nothing

    ceos.RandomHire();
    money.SetDiamond(0);
    EXPECT_FALSE(bar.ceoTip->activeSelf());
    money.SetDiamond(ceos.GetHireCost(0) - 1);
    EXPECT_FALSE(bar.ceoTip->activeSelf());
    money.SetDiamond(ceos.GetHireCost(0));
    EXPECT_TRUE(bar.ceoTip->activeSelf());

    money.SetDiamond(1e9);
    while (ceos.HasCEOLock()) ceos.RandomHire();
    EXPECT_FALSE(bar.ceoTip->activeSelf());  // nobody is left to hire
}

}  // namespace
