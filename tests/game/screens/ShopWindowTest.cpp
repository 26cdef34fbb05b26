/*
 * Opens the diamond shop in a headless game, clicks its rows and compares texts, icons, balances
 * and boosts with what the shop's item lists and the managers hold. Most tests go through a
 * fixture that opens the window directly; one starts from the main screen and uses the real
 * buttons. Balances and income are singleton state, so a test sets them itself before the click
 * that depends on them. Rows are found by their position in a group, which follows the order of
 * ShopMgr's list for that kind.
 */
#include <gtest/gtest.h>

#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/ShopMgr.h"
#include "game/modifiers/BoostInfo.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/ShopWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"
#include "tests/game/screens/PopupTestSupport.h"
#include "tests/game/screens/ScreenTestSupport.h"
#include "tests/support/MessageLog.h"

using game::CurrencyMgr;
using game::ItemType;
using game::ShopMgr;
using game::ShopWindow;
using game::WindowMgr;
using overlay_test::SpriteAt;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::TextAt;

namespace {

class ShopWindowTest : public popup_test::PopupTest {
protected:
    ShopWindow& Open() {
        WindowMgr::Instance().OpenWindow<ShopWindow>();
        ShopWindow* window = ShopWindow::Instance();
        EXPECT_NE(window, nullptr);
        game->RunSeconds(0.5);  // past the opening animation
        return *window;
    }
    // The index is the item's place in its type list. at() throws when the group has too few rows,
    // so a missing row fails the test instead of reading past the end.
    static engine::GameObject& TimeWarpRow(ShopWindow& window, std::size_t i) {
        return window.timeWarpGroup()->views().at(i)->gameObject();
    }
    static engine::GameObject& BoostRow(ShopWindow& window, std::size_t i) {
        return window.boostGroup()->views().at(i)->gameObject();
    }
};

TEST_F(ShopWindowTest, ShowsEveryItemOfEachKindInTableOrder) {
    ShopWindow& window = Open();
    const auto warps = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp);
    const auto boosts = ShopMgr::Instance().GetTypeList(ItemType::Boost);
    // With an empty list the size checks and the loop below would pass without having looked at a
    // single row.
    ASSERT_FALSE(warps.empty());
    ASSERT_FALSE(boosts.empty());
    ASSERT_EQ(window.timeWarpGroup()->views().size(), warps.size());
    ASSERT_EQ(window.boostGroup()->views().size(), boosts.size());

    // A time warp's Value is a number of seconds, so its row shows income times Value: at 12 per
    // second, one hour gives 12 * 3600 = 43200. The expected text goes through the same ACNum
    // call, which leaves the number format itself untested here.
    const double income = game::FactoryMgr::Instance().FactorysPerSecondIncome;
    for (std::size_t i = 0; i < warps.size(); ++i) {
        engine::GameObject& row = TimeWarpRow(window, i);
        EXPECT_TRUE(row.activeInHierarchy());
        EXPECT_EQ(TextAt(row, "BG/bg/pill/txtMul"), warps[i]->refShop.Desc);
        EXPECT_EQ(TextAt(row, "BG/txtCount"),
                  game::ToolMgr::Instance().ACNum(income * warps[i]->refShop.Value, false, 3));
        EXPECT_EQ(TextAt(row, "BG/btnBuy/txtCount"), std::to_string(warps[i]->refShop.Param));
    }
    engine::GameObject& firstBoost = BoostRow(window, 0);
    EXPECT_EQ(TextAt(firstBoost, "BG/bg/pill/txtMul"), "x2");
    EXPECT_EQ(TextAt(firstBoost, "BG/txtCount"), "2倍收益 1小时");
    EXPECT_EQ(TextAt(firstBoost, "BG/btnBuy/txtCount"), "25");
    // The templates themselves are not rows.
    EXPECT_FALSE(window.gameObject().Find("Root/Scroll/groups/TimeWarp/plane/item")->activeSelf());
    EXPECT_FALSE(window.gameObject().Find("Root/Scroll/groups/Boost/plane/item")->activeSelf());
}

// Each row shows its own kind's picture: a time warp the hourglass, a boost the icon its boost
// row names (the row template's coin stood in for all of them).
TEST_F(ShopWindowTest, RowsShowTheIconsOfTheirItems) {
    ShopWindow& window = Open();
    const auto warps = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp);
    for (std::size_t i = 0; i < warps.size(); ++i)
        EXPECT_EQ(SpriteAt(TimeWarpRow(window, i), "BG/bg/icon (1)"), "timewarp") << i;
    const auto boosts = ShopMgr::Instance().GetTypeList(ItemType::Boost);
    for (std::size_t i = 0; i < boosts.size(); ++i) {
        // For a boost, Value is the key of its entry in BoostMgr, not an amount as it is for a
        // time warp.
        const game::BoostInfo* boost = game::BoostMgr::Instance().GetInfo(boosts[i]->refShop.Value);
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(SpriteAt(BoostRow(window, i), "BG/bg/icon (1)"), boost->refBoost.IconStr) << i;
    }
    // The loop compares the row with the table; this fixed name also notices when both change
    // together.
    EXPECT_EQ(SpriteAt(BoostRow(window, 0), "BG/bg/icon (1)"), "boost_x2");
}

TEST_F(ShopWindowTest, BuyingABoostTakesItsDiamondsAndStartsIt) {
    ShopWindow& window = Open();
    // Enough for exactly two purchases at 25, so the second one meets a balance equal to the
    // price.
    CurrencyMgr::Instance().SetDiamond(50);
    testsupport::MessageLog coins({game::SendType::ShowFlyCoin});

    Click(BoostRow(window, 0), "BG/btnBuy");  // x2 for 25
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 25);
    EXPECT_FLOAT_EQ(game::BoostMgr::Instance().GetTotalMul(), 2.0f);
    EXPECT_EQ(OpenToast(), "获得2倍收益 1小时加成！");
    // A boost pays no cash, so no coins may fly.
    EXPECT_EQ(coins.Count(game::SendType::ShowFlyCoin), 0u);

    // Priced exactly at the balance: bought, nothing left; the same boost runs on.
    Click(BoostRow(window, 0), "BG/btnBuy");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    // Still 2, not 4: buying a boost that is already running does not multiply it with itself.
    EXPECT_FLOAT_EQ(game::BoostMgr::Instance().GetTotalMul(), 2.0f);
}

TEST_F(ShopWindowTest, TimeWarpPaysItsSecondsOfIncomeAndSendsCoins) {
    ShopWindow& window = Open();
    // Set after the window has drawn its rows, so the payout has to follow the income at the
    // moment of the click.
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 12.0;
    CurrencyMgr::Instance().SetDiamond(35);
    CurrencyMgr::Instance().SetGold(0);
    testsupport::MessageLog coins({game::SendType::ShowFlyCoin});

    Click(TimeWarpRow(window, 0), "BG/btnBuy");  // one hour for 35

    // 12 per second for 3600 seconds is 43200; the gold started at 0, so the balance is the payout
    // itself.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 12.0 * 3600);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    EXPECT_EQ(OpenToast(),
              "获得" + game::ToolMgr::Instance().ACNum(12.0 * 3600, false, 3) + "现金！");
    ASSERT_EQ(coins.Count(game::SendType::ShowFlyCoin), 1u);
    // The value at index 2 of the message is 20 for a time warp; the cash gift in the tip tests
    // sends 10 there.
    EXPECT_EQ(coins.Of(game::SendType::ShowFlyCoin)[0].Get<int>(2), 20);
}

TEST_F(ShopWindowTest, TooFewDiamondsShowsTheToastAndChangesNothing) {
    ShopWindow& window = Open();
    // One short of the boost's 25, and also below the 35 of the time warp.
    CurrencyMgr::Instance().SetDiamond(24);
    CurrencyMgr::Instance().SetGold(100);

    Click(BoostRow(window, 0), "BG/btnBuy");
    Click(TimeWarpRow(window, 0), "BG/btnBuy");

    EXPECT_EQ(OpenToast(), "钻石不多");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 24);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 100);
    // A total of 1 means that no boost is running.
    EXPECT_FLOAT_EQ(game::BoostMgr::Instance().GetTotalMul(), 1.0f);
}

TEST(ShopFromMainScreenTest, ShopButtonOpensItAndTheTopCloseButtonClosesIt) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    ASSERT_TRUE(screen.click(screen.at("Root/Bottom/BtnShop")));
    screen.game.RunSeconds(0.5);
    ShopWindow& window = *ShopWindow::Instance();
    ASSERT_TRUE(window.hasOpen);

    // The button belongs to the top window, not to the shop, so this click also proves that the
    // top bar closes whatever shop window lies under it.
    engine::GameObject* close = screen.top().gameObject().Find("Root/btnClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(screen.click(*close));
    screen.game.RunSeconds(0.5);
    EXPECT_FALSE(window.hasOpen);
}

// The rows outlive a close and are filled again on the next opening. A row whose item has gone
// must be hidden, or it would go on offering the old item.
TEST_F(ShopWindowTest, ReopeningRefreshesRowsAndHidesThoseWithoutItems) {
    ShopWindow& window = Open();
    WindowMgr::Instance().CloseWindow<ShopWindow>();
    game->RunSeconds(0.5);
    ShopMgr::Instance().itemInfoDic.erase(ItemType::Boost);
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 5.0;

    // The returned reference is not needed: the checks below read through the one taken at the
    // first opening, which relies on the shop reusing its window object.
    Open();

    for (const auto& view : window.boostGroup()->views())
        EXPECT_FALSE(view->gameObject().activeSelf());
    // 5 per second for an hour, 18000, replaces the amount drawn at the first opening.
    EXPECT_EQ(TextAt(TimeWarpRow(window, 0), "BG/txtCount"),
              game::ToolMgr::Instance().ACNum(5.0 * 3600, false, 3));
}

}  // namespace
