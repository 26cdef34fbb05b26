// Tips on the main screen's tip column and the windows their buttons open, through the real
// start-up: gifts come with the game's own clocks, their windows pay out and free the slot.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/TipGuideInfo.h"
#include "game/features/TipMgr.h"
#include "game/screens/GoldItemWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/ShopWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/screens/TipGiftWindow.h"
#include "game/screens/TipGuideWindow.h"
#include "game/screens/TipPanelProxy.h"
#include "game/screens/TopPanelProxy.h"
#include "tests/game/screens/PopupTestSupport.h"
#include "tests/support/MessageLog.h"

using game::CurrencyMgr;
using game::SendType;
using game::TipMgr;
using popup_test::Click;
using popup_test::ShownAt;
using popup_test::TextAt;

namespace {

class TipPanelProxyTest : public popup_test::PopupTest {
protected:
    // The base set-up comes first because the game has to be running before its managers are
    // changed. An income of 100 keeps the rewards easy to work out, and a balance of 0 lets a test
    // read the payout straight from Gold().
    void SetUp() override {
        PopupTest::SetUp();
        game::FactoryMgr::Instance().FactorysPerSecondIncome = 100.0;
        CurrencyMgr::Instance().SetGold(0);
    }
    static game::TipPanelProxy& Panel() {
        return *game::MainWindow::Instance()->topPanelProxy->tipPanelProxy;
    }
    // The buttons out now with a tip of that source (guide hints run on their own clock).
    static std::vector<game::TipBtnView*> Shown(game::TipType type) {
        std::vector<game::TipBtnView*> shown;
        // The list also keeps buttons that have been put away. isShow is tested first, so the tip
        // of such a button is not read. The pointers handed out are borrowed from the list and
        // follow its order.
        for (const auto& view : Panel().viewList)
            if (view->isShow && view->go->activeInHierarchy() && view->tipInfo->tipType == type)
                shown.push_back(view.get());
        return shown;
    }
    static std::vector<game::TipBtnView*> Gifts() { return Shown(game::TipType::Gift); }
    // The frame before the click lets a button that has just come out be laid out, since the click
    // needs its place on screen.
    void Tap(game::TipBtnView& button) {
        Frame();
        Click(*button.go, "BtnInformation");
        game->RunSeconds(0.5);  // past the opening animation
    }
    // Returns a reference, so a type without an entry throws instead of giving back null. Entries
    // that are not guide tips fail the cast and are skipped.
    static game::TipGuideInfo& Guide(game::TipGuideType type) {
        for (const auto& tip : TipMgr::Instance().tipGuide.infoList) {
            auto* guide = dynamic_cast<game::TipGuideInfo*>(tip.get());
            if (guide && guide->refTipGuide.TipGuideType == type) return *guide;
        }
        throw std::runtime_error("no guide tip of that type");
    }
};

TEST_F(TipPanelProxyTest, CashGiftComesAfterItsTimeAndItsWindowPaysOut) {
    // The cash gift is due at 130 s: at 125 s there must be none, at 131 s exactly one.
    game->RunSeconds(125.0);
    EXPECT_TRUE(Gifts().empty());
    game->RunSeconds(6.0);
    ASSERT_EQ(Gifts().size(), 1u);
    EXPECT_EQ(Gifts()[0]->imgIcon->spriteName(), "Atlas/UI/chest_16");

    // Scripted before the tap because the reward is drawn while the window opens; a draw of 20
    // makes the amounts below predictable.
    engine::Random::ScriptInts({20});
    testsupport::MessageLog log({SendType::ShowFlyCoin});
    Tap(*Gifts()[0]);
    // The tap puts the button away at once, while the gift's window is still open.
    EXPECT_TRUE(Gifts().empty());
    game::TipGiftWindow& window = *game::TipGiftWindow::Instance();
    ASSERT_TRUE(window.hasOpen);
    const engine::GameObject& root = window.gameObject();
    EXPECT_EQ(TextAt(root, "Root/BG/title"), "随机礼物");
    EXPECT_EQ(TextAt(root, "Root/BG/txtDesc"), "一位路过的游客很喜欢你的农场，留下了一笔现金！");
    // The long factor is the float 0.3 widened to double. 100 * 20 * 0.3 would be 600, but the
    // exact comparison needs 600.0000238418579.
    EXPECT_EQ(window.reward, 100.0 * 20 * 0.30000001192092896);
    EXPECT_EQ(TextAt(root, "Root/BG/txtCount"),
              game::ToolMgr::Instance().ACNum(window.reward, false, 3));
    EXPECT_EQ(TextAt(root, "Root/BG/btnAD/txtCount"),
              game::ToolMgr::Instance().ACNum(window.reward * 10, false, 3));
    EXPECT_EQ(TextAt(root, "Root/BG/btnAD/layout/txtMul"), "x10");
    // The plain collect button waits two seconds.
    EXPECT_FALSE(ShownAt(root, "Root/BG/btnOK"));
    // Tap has already let half a second pass, so this reaches 2.5 s after the opening, beyond the
    // two-second wait.
    game->RunSeconds(2.0);
    ASSERT_TRUE(ShownAt(root, "Root/BG/btnOK"));

    Click(root, "Root/BG/btnOK");
    // The window keeps the unrounded reward, but the balance receives it rounded:
    // 600.0000238418579 becomes 600.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::round(600.0000238418579));
    ASSERT_EQ(log.Count(SendType::ShowFlyCoin), 1u);
    EXPECT_EQ(log.Of(SendType::ShowFlyCoin)[0].Get<int>(2), 10);
    game->RunSeconds(0.5);
    EXPECT_FALSE(window.hasOpen);
    // The count is of gifts that are out; back at 0, the slot is free for another one.
    EXPECT_EQ(TipMgr::Instance().tipGift.curShowCount, 0);
}

TEST_F(TipPanelProxyTest, AdvertPaysTheGiftTenTimes) {
    game->RunSeconds(131.0);
    ASSERT_EQ(Gifts().size(), 1u);
    engine::Random::ScriptInts({20});
    Tap(*Gifts()[0]);
    game::TipGiftWindow& window = *game::TipGiftWindow::Instance();

    Click(window.gameObject(), "Root/BG/btnAD");  // usable before the collect button shows
    game->RunSeconds(4.0);                        // the advert plays

    // The tenfold is taken before rounding: 6000.000238418579 becomes 6000. The window closes by
    // itself once the advert has paid.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::round(6000.000238418579));
    EXPECT_FALSE(window.hasOpen);
    EXPECT_EQ(TipMgr::Instance().tipGift.curShowCount, 0);
}

// If the plain button came up during the advert, a player could collect the single reward and then
// the tenfold as well.
TEST_F(TipPanelProxyTest, WhileTheAdvertPlaysOnlyItsTenfoldCanBePaid) {
    game->RunSeconds(131.0);
    ASSERT_EQ(Gifts().size(), 1u);
    engine::Random::ScriptInts({20});
    Tap(*Gifts()[0]);
    game::TipGiftWindow& window = *game::TipGiftWindow::Instance();
    const engine::GameObject& root = window.gameObject();
    testsupport::MessageLog log({SendType::ShowFlyCoin});

    Click(root, "Root/BG/btnAD");
    // With the half second in Tap this is 3 s after the opening, so the button would be showing
    // had the advert not held it back.
    game->RunSeconds(2.5);  // past the plain button's two seconds, the advert still playing
    EXPECT_FALSE(ShownAt(root, "Root/BG/btnOK"));
    // Brings the advert to 4 s in all, the time the other advert tests give it to finish.
    game->RunSeconds(1.5);

    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::round(6000.000238418579));
    EXPECT_EQ(log.Count(SendType::ShowFlyCoin), 1u);
    EXPECT_FALSE(window.hasOpen);
}

// Closing the window and finishing the advert can both end the gift. The reward must survive the
// close, and the slot must be released by one of the two, not by both.
TEST_F(TipPanelProxyTest, ClosingTheGiftDuringItsAdvertStillPaysTheTenfoldOnce) {
    game->RunSeconds(131.0);
    ASSERT_EQ(Gifts().size(), 1u);
    engine::Random::ScriptInts({20});
    Tap(*Gifts()[0]);
    game::TipGiftWindow& window = *game::TipGiftWindow::Instance();
    testsupport::MessageLog log({SendType::ShowFlyCoin});

    Click(window.gameObject(), "Root/BG/btnAD");
    Click(window.gameObject(), "Root/BG/btnClose");
    game->RunSeconds(4.0);

    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::round(6000.000238418579));
    EXPECT_EQ(log.Count(SendType::ShowFlyCoin), 1u);
    // A second release would take the count to -1, and this comparison would catch it.
    EXPECT_EQ(TipMgr::Instance().tipGift.curShowCount, 0) << "the slot is freed once";
}

TEST_F(TipPanelProxyTest, ClosingTheGiftPaysNothingAndFreesTheSlot) {
    game->RunSeconds(131.0);
    // A gift that is out takes up a slot even before it is tapped, which gives the 0 at the end
    // its meaning.
    ASSERT_EQ(TipMgr::Instance().tipGift.curShowCount, 1);
    Tap(*Gifts()[0]);
    game::TipGiftWindow& window = *game::TipGiftWindow::Instance();

    Click(window.gameObject(), "Root/BG/btnClose");
    game->RunSeconds(0.5);

    EXPECT_FALSE(window.hasOpen);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
    EXPECT_EQ(TipMgr::Instance().tipGift.curShowCount, 0);
}

// The chest pays income times draw times three: 100 * 20 * 3 = 6000. Three is exact in floating
// point, so the balance is compared without rounding.
TEST_F(TipPanelProxyTest, ChestIsSoldForThreeTimesItsDraw) {
    game->RunSeconds(181.0);
    std::vector<game::TipBtnView*> shown = Gifts();
    ASSERT_EQ(shown.size(), 2u);  // the cash gift at 130 s, the chest at 180 s
    game::TipBtnView& chest = *shown.back();
    EXPECT_EQ(chest.go.get(), chest.go->parent()->children().back().get());  // last in the column

    // Scripted after both gifts have come out, so the 20 is there for the draw made when the chest
    // opens.
    engine::Random::ScriptInts({20});
    Tap(chest);
    game::GoldItemWindow& window = *game::GoldItemWindow::Instance();
    ASSERT_TRUE(window.hasOpen);
    const engine::GameObject& root = window.gameObject();
    EXPECT_EQ(TextAt(root, "Root/title/txtTitle"), "宝箱");
    EXPECT_EQ(TextAt(root, "Root/txtTip"), "太好了我们得到了一个宝箱卖掉它可以赚很多钱");
    EXPECT_EQ(TextAt(root, "Root/txtCount"), game::ToolMgr::Instance().ACNum(6000.0, false, 3));

    Click(root, "Root/btnOK");
    game->RunSeconds(0.5);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 6000.0);
    EXPECT_FALSE(window.hasOpen);
    // The cash gift was never tapped and still holds its slot; selling the chest gives back one
    // slot, not both.
    EXPECT_EQ(TipMgr::Instance().tipGift.curShowCount, 1);
}

TEST_F(TipPanelProxyTest, TappedButtonIsReusedForTheNextTip) {
    game::TipGuideInfo& shop = Guide(game::TipGuideType::Shop);
    // The test sends the message itself instead of waiting for the guide's clock. The tip travels
    // as a reference to its base type TipInfo, the type shared by gifts and guide hints.
    game::Send::SendMsg(SendType::ShowTip, {game::Payload::Ref<game::TipInfo>(&shop)});
    ASSERT_EQ(Shown(game::TipType::Guide).size(), 1u);
    Tap(*Shown(game::TipType::Guide)[0]);
    // Closing the hint recycles its tip, so the same one can be shown a second time below.
    Click(game::TipGuideWindow::Instance()->gameObject(), "Root/BG/btnClose");
    game->RunSeconds(0.5);

    game::Send::SendMsg(SendType::ShowTip, {game::Payload::Ref<game::TipInfo>(&shop)});
    EXPECT_EQ(Shown(game::TipType::Guide).size(), 1u);
    // One view after two tips: the second took over the button that was put away. Without reuse
    // the list would grow with every tip.
    EXPECT_EQ(Panel().viewList.size(), 1u);
}

TEST_F(TipPanelProxyTest, GuideTipsShowTheirHintAndGoWhereTheyTalkAbout) {
    struct Case {
        game::TipGuideType type;
        const char* button;
        bool opensShop;
        bool opensSpin;
    };
    // Shop and Spin each lead to their own window; Mission opens neither, so both flags are false.
    for (const Case& c : {Case{game::TipGuideType::Shop, "好的", true, false},
                          Case{game::TipGuideType::Spin, "出发", false, true},
                          Case{game::TipGuideType::Mission, "好的", false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        game::TipGuideInfo& tip = Guide(c.type);
        game::Send::SendMsg(SendType::ShowTip, {game::Payload::Ref<game::TipInfo>(&tip)});
        // Also proves that the hint of the previous case has left the column.
        ASSERT_EQ(Shown(game::TipType::Guide).size(), 1u);
        Tap(*Shown(game::TipType::Guide)[0]);

        game::TipGuideWindow& window = *game::TipGuideWindow::Instance();
        ASSERT_TRUE(window.hasOpen);
        const engine::GameObject& root = window.gameObject();
        EXPECT_EQ(TextAt(root, "Root/BG/txtDesc"), tip.refTipGuide.Desc);
        EXPECT_EQ(TextAt(root, "Root/BG/btnOK/Text"), c.button);
        EXPECT_EQ(root.Find("Root/BG/icon")->GetComponent<engine::UiImage>()->spriteName(),
                  "Atlas/UI/" + tip.refTipGuide.IconStr);
        // Tapped once: counted and put away.
        EXPECT_EQ(tip.ShowCount(), 1);
        EXPECT_FALSE(tip.IsShow());

        Click(root, "Root/BG/btnOK");
        game->RunSeconds(0.5);
        EXPECT_FALSE(window.hasOpen);
        // Closing recycles the tip: its cool-down starts again.
        EXPECT_EQ(tip.curTime, tip.refTipGuide.Time);
        game::ShopWindow* shopWindow = game::ShopWindow::Instance();
        game::SpinWindow* spinWindow = game::SpinWindow::Instance();
        // Both windows are compared in each case, so a hint that opens the wrong one fails as well
        // as a hint that opens none.
        EXPECT_EQ(shopWindow->hasOpen, c.opensShop);
        EXPECT_EQ(spinWindow->hasOpen, c.opensSpin);
        // Whatever the hint opened is closed again; a shop left open would break the Spin case,
        // which expects it shut.
        for (game::BaseWindow* opened : {static_cast<game::BaseWindow*>(shopWindow),
                                         static_cast<game::BaseWindow*>(spinWindow)})
            if (opened->hasOpen) opened->CloseWindow();
        game->RunSeconds(0.5);
    }
}

TEST_F(TipPanelProxyTest, ATipThatIsNoGiftOpensNoGiftWindow) {
    game::TipGuideInfo& tip = Guide(game::TipGuideType::Shop);
    // Capture starts before the calls, so the refusal they log can be found afterwards.
    engine::Log::StartCapture();
    // The two windows get different wrong input: a tip that exists but is a guide hint, and no tip
    // at all. Both must be refused without a crash.
    game::TipGiftWindow::Instance()->OpenWindow(&tip);
    game::GoldItemWindow::Instance()->OpenWindow(nullptr, 1);
    // Gives an opening that takes some frames the time to show itself before hasOpen is read.
    game->RunSeconds(0.5);
    EXPECT_TRUE(engine::Log::CapturedContains("tipGiftInfo cant be null"));
    EXPECT_FALSE(game::TipGiftWindow::Instance()->hasOpen);
    EXPECT_FALSE(game::GoldItemWindow::Instance()->hasOpen);
}

}  // namespace
