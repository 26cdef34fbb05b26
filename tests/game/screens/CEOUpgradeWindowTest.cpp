/*
 * Opens the detail window of the first CEO at a chosen level and checks its texts, the level-up
 * paid in diamonds and the switch to the top level. Each test goes through OpenWith, which puts
 * the level on the CEO's record, hands the record to the window and opens it, and keeps it in
 * `info` so that the test can compare the record with what the window shows. The diamonds are set
 * after that.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/economy/CurrencyMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/CEOUpgradeWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/PopupTestSupport.h"

using game::CEOInfo;
using game::CEOMgr;
using game::CEOUpgradeWindow;
using game::CurrencyMgr;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::TextAt;

namespace {

class CEOUpgradeWindowTest : public popup_test::PopupTest {
protected:
    // The first CEO of the table at `level`, shown in the detail window.
    CEOUpgradeWindow& OpenWith(int level) {
        info = CEOMgr::Instance().GetInfo(1);
        EXPECT_NE(info, nullptr);
        // The level is set before SetData, so the window is filled with it from the start and
        // needs no later refresh.
        info->SetLv(level);
        CEOUpgradeWindow* window = CEOUpgradeWindow::Instance();
        EXPECT_NE(window, nullptr);
        window->SetData(info);
        game::WindowMgr::Instance().OpenWindow<CEOUpgradeWindow>();
        game->RunSeconds(0.5);
        return *window;
    }
    engine::Button& UpgradeButton(CEOUpgradeWindow& window) {
        return *window.gameObject().Find("Root/BG/btnHire")->GetComponent<engine::Button>();
    }

    // Null until OpenWith has run. The record comes from CEOMgr and the fixture does not free it.
    CEOInfo* info = nullptr;
};

TEST_F(CEOUpgradeWindowTest, ShowsTheCEOAndLevelsItUpForItsPrice) {
    CEOUpgradeWindow& window = OpenWith(2);
    const engine::GameObject& root = window.gameObject();
    EXPECT_EQ(TextAt(root, "Root/BG/title"), "王大叔");
    EXPECT_EQ(TextAt(root, "Root/BG/Text (1)"), info->refCEO.Desc);
    // Both values grow with the level: 2 x 4% = 8% and 2 x 6 = 12 minutes here, 3 x 4% = 12% and
    // 18 minutes after the click.
    EXPECT_EQ(TextAt(root, "Root/BG/Text (2)"), "所有楼层收益+8%\n离线收益时间上限+12分钟");
    EXPECT_EQ(TextAt(root, "Root/BG/btnHire/txtCount"), "12");
    EXPECT_EQ(root.Find("Root/BG/icon")->GetComponent<engine::UiImage>()->spriteName(),
              "Atlas/UI/ceo_01");

    // Three more than the price of 12, so the rest shows that exactly the price was taken.
    CurrencyMgr::Instance().SetDiamond(15);
    Click(root, "Root/BG/btnHire");

    EXPECT_EQ(info->Lv(), 3);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 3);
    EXPECT_EQ(TextAt(root, "Root/BG/Text (2)"), "所有楼层收益+12%\n离线收益时间上限+18分钟");
    EXPECT_EQ(TextAt(root, "Root/BG/btnHire/txtCount"), "14");
}

TEST_F(CEOUpgradeWindowTest, TooFewDiamondsShowsTheToast) {
    CEOUpgradeWindow& window = OpenWith(1);
    // One short of the price at level 1, which is 10.
    CurrencyMgr::Instance().SetDiamond(9);
    Click(window.gameObject(), "Root/BG/btnHire");
    EXPECT_EQ(OpenToast(), "钻石不多");
    EXPECT_EQ(info->Lv(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 9);
}

TEST_F(CEOUpgradeWindowTest, TopLevelShowsMaxAndOffersNoLevelUp) {
    CEOUpgradeWindow& window = OpenWith(5);
    // Plenty of diamonds, so the button can only be disabled because of the level.
    CurrencyMgr::Instance().SetDiamond(100);
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/btnHire/txtCount"), "满级");
    EXPECT_FALSE(UpgradeButton(window).interactable());
    EXPECT_EQ(info->Lv(), 5);
}

TEST_F(CEOUpgradeWindowTest, ReachingTheTopLevelSwitchesToMax) {
    CEOUpgradeWindow& window = OpenWith(4);
    // Exactly the price at level 4, following 10, 12 and 14, so a balance equal to the price must
    // be enough.
    CurrencyMgr::Instance().SetDiamond(16);
    Click(window.gameObject(), "Root/BG/btnHire");
    EXPECT_EQ(info->Lv(), 5);
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/btnHire/txtCount"), "满级");
    EXPECT_FALSE(UpgradeButton(window).interactable());
}

}  // namespace
