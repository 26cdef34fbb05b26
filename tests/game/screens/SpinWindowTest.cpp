/*
 * Tests the prize wheel from the spin button to the payout. Each spin scripts the random draw,
 * clicks the button and waits for the advert to end, after which the wheel turns for about three
 * seconds. The draw picks a row by running sums of the weights, the row's slice sets the final
 * angle, and the prize is paid when the wheel stops. The tests read the wheel's rotation, the
 * rim's sprite and the diamond balance at chosen moments of that sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/SpinMgr.h"
#include "game/screens/MainWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"
#include "tests/game/screens/PopupTestSupport.h"

using game::CurrencyMgr;
using game::SpinMgr;
using game::SpinWindow;
using overlay_test::SpriteAt;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::TextAt;

namespace {

// The spin table: weights 25 15 20 10 14 6 8 2; rows 2, 4, 6 and 8 pay 5, 10, 20 and 50 diamonds.
class SpinWindowTest : public overlay_test::OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        game::FactoryMgr::Instance().FloorUnlock("1_2", true);  // something earns
        // The unlock's reveal would otherwise lie over the wheel.
        game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
        Frame();
    }
    SpinWindow& Open() {
        game::WindowMgr::Instance().OpenWindow<SpinWindow>();
        SpinWindow* window = SpinWindow::Instance();
        EXPECT_NE(window, nullptr);
        game->RunSeconds(0.5);  // past the opening animation
        return *window;
    }
    // Clicks spin and plays the advert until the wheel starts turning.
    void SpinFor(SpinWindow& window, int drawn) {
        // Queued before the click so that the wheel's draw takes this number.
        engine::Random::ScriptInts({drawn});
        Click(window.gameObject(), "Root/BG/layout/btnHire");
        // The advert comes first, so the start is polled in steps of 0.1 s, for at most 10 s.
        for (int i = 0; i < 100 && !window.Spinning(); ++i) game->RunSeconds(0.1);
        ASSERT_TRUE(window.Spinning());
    }
    // Brings an accumulated rotation into 0 to 360. std::fmod keeps the sign, so -45 stays -45 and
    // needs 360 added to become 315, while 900 becomes 180.
    static float Dial(float degrees) {
        const float dial = std::fmod(degrees, 360.0f);
        return dial < 0.0f ? dial + 360.0f : dial;
    }
};

TEST_F(SpinWindowTest, EachRowGetsASliceClockwiseWithItsPrize) {
    SpinWindow& window = Open();
    const auto& views = window.views();
    ASSERT_EQ(views.size(), 8u);
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Eight slices of 45 degrees; negative angles run clockwise, so index 2 sits at -90.
        EXPECT_FLOAT_EQ(views[i]->angle, -45.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(views[i]->gameObject().transform().localRotationZ(),
                        -45.0f * static_cast<float>(i));
        EXPECT_TRUE(views[i]->gameObject().activeInHierarchy());
    }
    const double income = game::FactoryMgr::Instance().FactorysPerSecondIncome;
    // With no income the cash prize would be 0 whatever its factor, and the text check would prove
    // nothing.
    ASSERT_GT(income, 0.0);
    EXPECT_EQ(TextAt(views[0]->gameObject(), "Text"),
              game::ToolMgr::Instance().ACNum(60 * income, false, 3));
    EXPECT_EQ(SpriteAt(views[0]->gameObject(), "Image"), "coin_02a");
    EXPECT_EQ(TextAt(views[7]->gameObject(), "Text"), "50");
    EXPECT_EQ(SpriteAt(views[7]->gameObject(), "Image"), "diamond_11");
}

TEST_F(SpinWindowTest, TheAdvertedSpinStopsOnTheDrawnSliceAndPaysThen) {
    SpinWindow& window = Open();
    const double diamonds = CurrencyMgr::Instance().Diamond();
    SpinFor(window, 81);  // sums 25 40 60 70 85: row 5, the slice at -180

    // The prize is already drawn here, but nothing is credited while the wheel turns.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds);
    game->RunSeconds(3.2);
    EXPECT_FALSE(window.Spinning());
    // Index 4 lies at 4 * -45 = -180, and the wheel turns by the opposite angle to bring it to the
    // top.
    EXPECT_NEAR(Dial(window.wheel()->localRotationZ()), 180.0f, 0.01f);

    // A second spin goes forwards from where the wheel stands and pays its diamonds.
    const float before = window.wheel()->localRotationZ();
    SpinFor(window, 100);  // the last row: 50 diamonds at -315
    game->RunSeconds(3.2);
    EXPECT_NEAR(Dial(window.wheel()->localRotationZ()), 315.0f, 0.01f);
    // The rotation keeps growing instead of wrapping. From 180 to 315 is 135 degrees, and the
    // bound demands at least two full turns on top.
    EXPECT_GT(window.wheel()->localRotationZ(), before + 720.0f);
    // The first spin's row pays no diamonds, so the whole difference is the second prize.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 50);
}

TEST_F(SpinWindowTest, TheRimsLightsTakeTurnsOnlyWhileTheWheelTurns) {
    SpinWindow& window = Open();
    EXPECT_EQ(SpriteAt(window.gameObject(), "Root/BG/rim"), "wheel_rim");
    SpinFor(window, 30);
    std::set<std::string> shown;
    // Ten samples across one second of turning; the set drops repeats, so both sprites must have
    // been seen and no third one.
    for (int i = 0; i < 10; ++i) {
        game->RunSeconds(0.1);
        shown.insert(SpriteAt(window.gameObject(), "Root/BG/rim"));
    }
    EXPECT_EQ(shown, (std::set<std::string>{"wheel_rim", "wheel_rim_alt"}));
    game->RunSeconds(3.0);
    ASSERT_FALSE(window.Spinning());
    EXPECT_EQ(SpriteAt(window.gameObject(), "Root/BG/rim"), "wheel_rim") << "at rest, as drawn";
}

TEST_F(SpinWindowTest, SpinAndCloseAreIgnoredWhileTheWheelTurns) {
    SpinWindow& window = Open();
    const double diamonds = CurrencyMgr::Instance().Diamond();
    // 30 is past the first weight of 25 and within 25 + 15 = 40.
    SpinFor(window, 30);  // row 2: 5 diamonds
    game->RunSeconds(1.0);

    Click(window.gameObject(), "Root/BG/btnClose");
    Click(window.gameObject(), "Root/BG/layout/btnHire");
    Frame();
    EXPECT_TRUE(window.hasOpen);
    // The ignored spin click does not even show the wait toast.
    EXPECT_EQ(OpenToast(), "");

    // Together with the second above this outlasts the turn. A prize paid twice would show as 10
    // diamonds.
    game->RunSeconds(2.5);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);  // paid once
    Click(window.gameObject(), "Root/BG/btnClose");
    Frame();
    EXPECT_FALSE(window.hasOpen);
}

TEST_F(SpinWindowTest, TheMainScreensSpinButtonOpensTheWheel) {
    game::MainWindow* main = game::MainWindow::Instance();
    ASSERT_NE(main, nullptr);
    Click(main->gameObject(), "Root/Bottom/BtnSpin");
    game->RunSeconds(0.5);
    EXPECT_TRUE(SpinWindow::Instance()->hasOpen);
}

}  // namespace
