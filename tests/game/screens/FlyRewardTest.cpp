/*
 * Follows the flying bonus from its call to its payout. Summon scripts the random draws and sends
 * ShowFlyReward, TapFlyer waits for the flyer and opens FlyRewardWindow with its offer, and a
 * button there plays an advert whose end grants cash, double income or an animal. Other tests let
 * the flyer leave untouched, close the window or take its animal away, and count HideFlyReward
 * messages to see that it signs off once. The flight path is checked alone with scripted floats,
 * and a last fixture covers a game that earns nothing yet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/core/Random.h"
#include "game/base/Send.h"
#include "game/base/Subscriptions.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/FlyRewardProxy.h"
#include "game/screens/FlyRewardWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"
#include "tests/game/screens/PopupTestSupport.h"
#include "tests/support/MessageLog.h"

using game::FactoryMgr;
using game::FlyRewardProxy;
using game::FlyRewardType;
using game::FlyRewardWindow;
using overlay_test::SpriteAt;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::ShownAt;
using popup_test::TextAt;

namespace {

// Counts the flyer's goodbyes to the boost manager.
struct HideListener {
    // The subscription holds this object's address, so a listener must not move while subscribed.
    // The fixture keeps it behind a unique_ptr.
    HideListener() { subs.Add(game::SendType::HideFlyReward, this, &HideListener::On); }
    void On(const game::Payload&) { ++hides; }
    int hides = 0;
    game::Subscriptions subs;
};

// Starts each test with one earning floor and no new-floor window in the way. Income is needed
// because the cash bonus is a multiple of it, and because a game without income gets the cash
// bonus in place of the others.
class FlyRewardTest : public overlay_test::OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        hidden = std::make_unique<HideListener>();  // after the start-up, which forgets listeners
        FactoryMgr::Instance().FloorUnlock("1_2", true);  // something earns
        game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
        Frame();
    }
    static FlyRewardProxy& Flyer() { return *game::MainWindow::Instance()->flyRewardProxy; }
    static FlyRewardWindow& Window() { return *FlyRewardWindow::Instance(); }
    // A flyer as the boost manager calls it, with the bonus at `candidate` among cash, double
    // income and a free animal (the first draw picks its waypoint).
    void Summon(int candidate) {
        // The numbers are used up in order, so they must be scripted before the message is sent,
        // and one more draw ahead of the bonus would shift which bonus appears.
        engine::Random::ScriptInts({1, candidate, 0});
        // Set by hand as part of the call. The first test checks that it is cleared again once the
        // flyer has gone.
        game::BoostMgr::Instance().IsShowFly = true;
        game::Send::SendMsg(game::SendType::ShowFlyReward);
        Frame();
        ASSERT_TRUE(Flyer().Visible());
    }
    // Needs a visible flyer, so call Summon first. A failed ASSERT in here ends just this helper;
    // the test that called it carries on.
    void TapFlyer() {
        game->RunSeconds(2.5);  // arrived at its first waypoint
        Click(*Flyer().ItemGO, "Button");
        game->RunSeconds(0.5);  // past the window's opening
        ASSERT_TRUE(Window().hasOpen);
    }
    std::unique_ptr<HideListener> hidden;
};

TEST_F(FlyRewardTest, TappingTheFlyerOpensItsCashBonus) {
    Summon(0);
    // The picture numbers do not follow the candidates: 0 shows Bonus_2, 1 shows Bonus_1 and 2
    // shows Bonus_3.
    EXPECT_TRUE(ShownAt(*Flyer().ItemGO, "Button/fly/Bonus_2"));
    EXPECT_FALSE(ShownAt(*Flyer().ItemGO, "Button/fly/Bonus_1"));
    EXPECT_FALSE(ShownAt(*Flyer().ItemGO, "Button/fly/Bonus_3"));
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    ASSERT_GT(income, 0.0);

    TapFlyer();
    EXPECT_FALSE(Flyer().Visible());
    // The tap already counts as the flyer's goodbye, before anything is collected or closed.
    EXPECT_EQ(hidden->hides, 1);
    EXPECT_FALSE(game::BoostMgr::Instance().IsShowFly);
    EXPECT_EQ(Window().offer().curRewardType, FlyRewardType::Coin);
    // The cash is 300 seconds of income: at 10 per second it would be 3000.
    EXPECT_DOUBLE_EQ(Window().offer().reward, income * 300.0);
    EXPECT_EQ(TextAt(Window().gameObject(), "Root/BG/BG/txtCount"),
              game::ToolMgr::Instance().ACNum(income * 300.0, false, 3));
}

// Opens the window directly, without a flyer, so each bonus can be shown with chosen values.
TEST_F(FlyRewardTest, TheWindowShowsEachBonusWithItsOwnButton) {
    game::FusionInfo* animal = FactoryMgr::Instance().GetFusionInfo(7);
    ASSERT_NE(animal, nullptr);
    const struct {
        FlyRewardType type;
        const char* title;
        const char* button;
    } cases[] = {{FlyRewardType::Coin, "免费现金", "Root/BG/btnCollect"},
                 {FlyRewardType::DoubleIncome, "双倍收入", "Root/BG/btnDoubleIncome"},
                 {FlyRewardType::FreeAnimal, "新动物", "Root/BG/btnGet"}};
    for (const auto& c : cases) {
        // The animal is handed over before OpenWindow, which then shows it. The other bonuses get
        // null, so none is left from an earlier case.
        Window().SetFusion(c.type == FlyRewardType::FreeAnimal ? animal : nullptr);
        Window().OpenWindow(c.type, 1500.0);
        game->RunSeconds(0.5);
        const engine::GameObject& root = Window().gameObject();
        SCOPED_TRACE(c.title);
        EXPECT_EQ(TextAt(root, "Root/BG/title"), c.title);
        for (const char* button :
             {"Root/BG/btnCollect", "Root/BG/btnDoubleIncome", "Root/BG/btnGet"})
            EXPECT_EQ(ShownAt(root, button), std::string(button) == c.button) << button;
        EXPECT_EQ(ShownAt(root, "Root/BG/BG/txtCount"), c.type == FlyRewardType::Coin);
        EXPECT_EQ(ShownAt(root, "Root/BG/Text (1)"), c.type != FlyRewardType::Coin);
        EXPECT_EQ(ShownAt(root, "Root/BG/BG/imgFusion"), c.type == FlyRewardType::FreeAnimal);
        EXPECT_EQ(ShownAt(root, "Root/BG/BG/imgIcon"), c.type != FlyRewardType::FreeAnimal);
        Click(root, "Root/BG/btnClose");
        Frame();
        EXPECT_FALSE(Window().hasOpen);
    }
    // The last case was the free animal: its description is switched on, as checked in the loop,
    // but holds no text.
    EXPECT_EQ(TextAt(Window().gameObject(), "Root/BG/Text (1)"), "");
    EXPECT_EQ(SpriteAt(Window().gameObject(), "Root/BG/BG/imgFusion/Image/imgFusionIcon"),
              "animal/animal7");
    // Texts and picture are read without running a frame, so OpenWindow itself must fill them in.
    Window().OpenWindow(FlyRewardType::DoubleIncome, 0.0);
    EXPECT_EQ(TextAt(Window().gameObject(), "Root/BG/Text (1)"), "5分钟收入增加2倍！");
    EXPECT_EQ(SpriteAt(Window().gameObject(), "Root/BG/BG/imgIcon"), "Bonus_5B");
}

TEST_F(FlyRewardTest, CollectingAfterTheAdvertPaysTheCashAndCloses) {
    Summon(0);
    TapFlyer();
    // Read before the click, while the window still holds this offer.
    const double reward = Window().offer().reward;
    const double gold = game::CurrencyMgr::Instance().Gold();

    Click(Window().gameObject(), "Root/BG/btnCollect");
    RunPastAdvert();

    // At least, not exactly: the unlocked floor can go on earning while the advert runs.
    EXPECT_GE(game::CurrencyMgr::Instance().Gold(), gold + reward);
    EXPECT_FALSE(Window().hasOpen);
}

TEST_F(FlyRewardTest, TheDoubleIncomeBonusStartsDoubleIncome) {
    Summon(1);
    EXPECT_TRUE(ShownAt(*Flyer().ItemGO, "Button/fly/Bonus_1"));
    TapFlyer();
    ASSERT_EQ(Window().offer().curRewardType, FlyRewardType::DoubleIncome);

    Click(Window().gameObject(), "Root/BG/btnDoubleIncome");
    RunPastAdvert();

    EXPECT_TRUE(FactoryMgr::Instance().DoubleIncome);
    EXPECT_FALSE(Window().hasOpen);
}

TEST_F(FlyRewardTest, TheFreeAnimalIsUnlockedForTheAdvertButOnlyOnce) {
    Summon(2);
    // The animal is taken from the flyer's offer and not fixed by number, so the test holds
    // whichever animal the draw picks.
    game::FusionInfo* animal = Flyer().offer().fusionInfo;
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(SpriteAt(*Flyer().ItemGO, "Button/fly/Bonus_3/icon"),
              "animal/animal" + std::to_string(animal->refAnimal.AnimalID));
    TapFlyer();

    Click(Window().gameObject(), "Root/BG/btnGet");
    RunPastAdvert();

    EXPECT_TRUE(animal->IsUnlock());
    EXPECT_FALSE(Window().hasOpen);
}

// Ties together the draw that summons a bonus, the button that collects it and the message that
// proves it was granted.
struct AdvertBonus {
    int candidate;
    const char* button;
    game::SendType granted;
};
// GoogleTest finds this by argument type and uses it to print the parameter. Without it a failure
// would show the raw bytes of the struct.
void PrintTo(const AdvertBonus& bonus, std::ostream* out) {
    *out << bonus.button;
}
class FlyRewardAdvertTest : public FlyRewardTest,
                            public testing::WithParamInterface<AdvertBonus> {};

// The payout must belong to the offer that was clicked, not to what the window shows when the
// advert ends. The window stays open here because it now shows another bonus, whereas an
// undisturbed collect closes it.
TEST_P(FlyRewardAdvertTest, AWatchedAdvertPaysItsBonusOnceThoughTheWindowClosedMeanwhile) {
    const AdvertBonus& c = GetParam();
    Summon(c.candidate);
    TapFlyer();
    // Listening starts before the click, so a grant that came too early would be counted too. A
    // count of exactly one rules out both a lost and a doubled payout, also for the cash case,
    // where the bonus shown meanwhile is cash as well.
    testsupport::MessageLog log({c.granted});
    Click(Window().gameObject(), c.button);  // the advert starts playing
    Click(Window().gameObject(), "Root/BG/btnClose");
    Frame();
    Window().OpenWindow(FlyRewardType::Coin, 1.0);  // another bonus is shown meanwhile

    RunPastAdvert();
    EXPECT_EQ(log.Count(c.granted), 1u);
    EXPECT_TRUE(Window().hasOpen) << "the bonus shown now is not the one paid";
}

INSTANTIATE_TEST_SUITE_P(
    EachBonus, FlyRewardAdvertTest,
    testing::Values(AdvertBonus{0, "Root/BG/btnCollect", game::SendType::ShowFlyCoin},
                    AdvertBonus{1, "Root/BG/btnDoubleIncome", game::SendType::OnDoubleIncomeOpen},
                    AdvertBonus{2, "Root/BG/btnGet", game::SendType::OnFreeUnlock}));

// The second click finds no advert ready while the first is still playing. No time for the advert
// to finish is run in between.
TEST_F(FlyRewardTest, WithoutAnAdvertTheWindowAsksToWaitAndStaysOpen) {
    Summon(0);
    TapFlyer();
    Click(Window().gameObject(), "Root/BG/btnCollect");  // the only loaded advert starts playing

    Click(Window().gameObject(), "Root/BG/btnCollect");
    Frame();

    EXPECT_EQ(OpenToast(), "请等待");
    EXPECT_TRUE(Window().hasOpen);
}

TEST_F(FlyRewardTest, AnUntouchedFlyerLeavesAfterThirtySeconds) {
    Summon(0);
    // One second before the limit the flyer must still be there and must not have signed off.
    game->RunSeconds(29.0);
    EXPECT_TRUE(Flyer().Visible());
    EXPECT_EQ(hidden->hides, 0);

    // 29 + 3.5 = 32.5 seconds, just past the 32 needed for the wait and the flight out.
    game->RunSeconds(3.5);  // the 30 s, then two seconds of flight off the screen
    EXPECT_FALSE(Flyer().Visible());
    EXPECT_EQ(hidden->hides, 1);
}

TEST_F(FlyRewardTest, AfterAClosedBonusTheNextFlyerComesAMinuteLater) {
    Summon(0);
    TapFlyer();
    Click(Window().gameObject(), "Root/BG/btnClose");
    // Checked on both sides of the minute: still absent at 58 seconds, back by 61.
    game->RunSeconds(58.0);
    EXPECT_FALSE(Flyer().Visible());

    game->RunSeconds(3.0);
    EXPECT_TRUE(Flyer().Visible());
}

TEST_F(FlyRewardTest, UnlockingTheOfferedAnimalElsewhereTakesTheFlyerAway) {
    Summon(2);
    game::FusionInfo* offered = Flyer().offer().fusionInfo;
    ASSERT_NE(offered, nullptr);

    // Unlocks the animal without the flyer or its window. The frame after it gives the flyer the
    // chance to notice, and leaving this way counts as one goodbye too.
    offered->OnUnlock(false);
    Frame();

    EXPECT_FALSE(Flyer().Visible());
    EXPECT_EQ(hidden->hides, 1);
}

TEST(FlyRewardPath, WobblesFromTheRaisedStartToTheEnd) {
    // One float for each of the three points between start and end.
    engine::Random::ScriptFloats({0.1f, -0.1f, 0.05f});
    const auto path = FlyRewardProxy::GetMovePath({2, 2, 99}, {0, -1, 100}, 5);
    ASSERT_EQ(path.size(), 5u);
    // The start is raised by 0.4, from 2 to 2.4. Each wobble is added to that height and not to
    // the point before: 2.4 + 0.1 = 2.5, 2.4 - 0.1 = 2.3, 2.4 + 0.05 = 2.45.
    EXPECT_FLOAT_EQ(path[0].y, 2.4f);
    const float expectedY[] = {2.5f, 2.3f, 2.45f};
    for (int i = 1; i <= 3; ++i) {
        // The step is the whole distance over the number of points, (0 - 2) / 5 = -0.4, which
        // gives 1.6, 1.2 and 0.8. Depth stays at the start's 99 until the last point takes the
        // end's 100.
        EXPECT_FLOAT_EQ(path[i].x, 2.0f - 0.4f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(path[i].y, expectedY[i - 1]);
        EXPECT_FLOAT_EQ(path[i].z, 99.0f);
    }
    EXPECT_FLOAT_EQ(path[4].y, -1.0f);
    EXPECT_FLOAT_EQ(path[4].z, 100.0f);
}

}  // namespace

namespace {

// Built on PopupTest and not on FlyRewardTest, whose set-up unlocks a floor and would bring in
// income.
class FlyRewardBeforeIncomeTest : public popup_test::PopupTest {};

TEST_F(FlyRewardBeforeIncomeTest, AFlyerDueBeforeAnythingEarnsShowsTheCashBonus) {
    ASSERT_LE(FactoryMgr::Instance().FactorysPerSecondIncome, 0.0);
    FlyRewardProxy& flyer = *game::MainWindow::Instance()->flyRewardProxy;
    // The same call as in Summon but with no draws scripted, so the cash bonus has to come from
    // the missing income and not from a chosen number.
    game::BoostMgr::Instance().IsShowFly = true;
    game::Send::SendMsg(game::SendType::ShowFlyReward);
    Frame();

    EXPECT_TRUE(flyer.Visible());
    EXPECT_TRUE(ShownAt(*flyer.ItemGO, "Button/fly/Bonus_2"));
    EXPECT_FALSE(ShownAt(*flyer.ItemGO, "Button/fly/Bonus_1"));
    EXPECT_FALSE(ShownAt(*flyer.ItemGO, "Button/fly/Bonus_3"));
}

}  // namespace
