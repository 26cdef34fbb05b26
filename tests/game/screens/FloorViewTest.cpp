/*
 * Drives the floor rows of the main screen through real clicks, messages and game time, and
 * compares what they show with the economy behind them. A test builds a MainScreen, unlocks animal
 * pairs and then reads a row by floor number, next to the FloorInfo it displays. The first half
 * covers the row itself: cost, level, stars, prestige and skin. The second half covers the earn
 * numbers, which live on a layer of the window and not in the row, and so have to follow it, merge
 * payouts, be clipped and be reused. Gold, boost and double income sit in singletons that tests
 * set directly.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleBurst.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiWalker.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/FloorView.h"
#include "game/screens/FxEarnProxy.h"
#include "game/screens/ResetFloorWindow.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using screens_test::MainScreen;

// Colours are compared after the same hex conversion the game's tool class offers, so tests can
// use the row's own colour strings.
engine::Color Hex(const std::string& hex) {
    return game::ToolMgr::Instance().HexToColor(hex);
}

// A star counts as lit when its colour is exactly the row's light colour; all entries of starList
// exist whatever the level.
int LitStars(const game::FloorView& row) {
    int lit = 0;
    for (const engine::UiImage* star : row.starList)
        lit += star->color() == Hex(row.lightStarColor);
    return lit;
}

TEST(FloorViewTest, ClickingUpgradeBuysALevelAndShowsTheNextCost) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    game::FloorInfo& floor = screen.floor(1);
    game::CurrencyMgr::Instance().SetGold(1e9);
    // The old cost text, the gold and the price are read before the click, because the click
    // changes all three.
    const std::string firstCost = row.txtCost->text();
    const double gold = game::CurrencyMgr::Instance().Gold();
    const double cost = floor.GetUpgradeCost();

    ASSERT_TRUE(screen.click(row.btnUpgrade->gameObject()));
    EXPECT_EQ(floor.Level(), 2);
    EXPECT_EQ(row.txtLevel->text(), "等级2");
    EXPECT_NE(row.txtCost->text(), firstCost);
    // The label must show the price of the next level, so GetUpgradeCost is asked again after the
    // purchase instead of reusing the cost saved above.
    EXPECT_EQ(row.txtCost->text(),
              game::ToolMgr::Instance().ACNum(floor.GetUpgradeCost(), false, 3));
    EXPECT_EQ(row.txtIncome->text(),
              game::ToolMgr::Instance().ACNum(floor.GetPerSecondIncome(), false, 3) + "/秒");
    // Exactly the old price is gone; no time has been run in the test that would let the floor
    // earn in between.
    EXPECT_DOUBLE_EQ(game::CurrencyMgr::Instance().Gold(), gold - cost);
}

TEST(FloorViewTest, TheUpgradeButtonGreysOutWhileCashIsShort) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    const double cost = screen.floor(1).GetUpgradeCost();
    struct Step {
        double gold;
        bool lit;
    };
    // The steps cross the limit in both directions: one below the cost is grey, the exact cost is
    // lit, and dropping to 1 greys the button again. Setting the gold is enough for the row to
    // change, with no refresh call here.
    for (const Step& step : {Step{0, false}, Step{cost - 1, false}, Step{cost, true},
                             Step{cost * 3, true}, Step{1, false}}) {
        SCOPED_TRACE(step.gold);
        game::CurrencyMgr::Instance().SetGold(step.gold);
        EXPECT_EQ(row.btnUpgrade->interactable(), step.lit);
        EXPECT_EQ(row.imgUpgrade->color(), Hex(step.lit ? row.lightColor : row.greyColor));
        EXPECT_EQ(row.shadowUpgrade->effectColor(),
                  Hex(step.lit ? row.lightShadowColor : row.greyShadowColor));
        // Not by colour alone: a lock stands in for the coin while the cash is short.
        EXPECT_EQ(row.imgUpgradeCoin->spriteName(), step.lit ? "Atlas/UI/coin" : "Atlas/UI/lock");
    }
    const int level = screen.floor(1).Level();
    // The last step left the gold at 1, so the button is grey. The click must report why it
    // missed, and the level must stay as it was.
    const engine::UiActionResult greyed = screen.click(row.btnUpgrade->gameObject());
    ASSERT_FALSE(greyed);
    EXPECT_EQ(greyed.error().reason, engine::UiMiss::Reason::NotInteractable);
    EXPECT_EQ(screen.floor(1).Level(), level);
}

TEST(FloorViewTest, LevelAndPrestigeDecideStarsAndWhichButtonShows) {
    MainScreen screen;
    screen.UnlockFloor("1_2");  // floor 1: it can be prestiged once
    game::FloorView& row = *screen.row(1);
    game::FloorInfo& floor = screen.floor(1);
    struct Case {
        int level, prestige, stars;
        bool upgrade, reset, max, rank;
    };
    // Stars step up at levels 5, 15 and 25, with a further step somewhere from 6 to 14: level 4
    // has one, 5 has two, 14 has three, 15 to 24 have four and 25 has five. At 25 the upgrade
    // button gives way to the reset button, or to the max mark once the one allowed prestige is
    // used. The rank badge depends on prestige alone, as level 3 with prestige 1 shows.
    const Case cases[] = {
        {1, 0, 1, true, false, false, false},  {4, 0, 1, true, false, false, false},
        {5, 0, 2, true, false, false, false},  {14, 0, 3, true, false, false, false},
        {15, 0, 4, true, false, false, false}, {16, 0, 4, true, false, false, false},
        {24, 0, 4, true, false, false, false}, {25, 0, 5, false, true, false, false},
        {25, 1, 5, false, false, true, true},  {3, 1, 1, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " prestige " +
                     std::to_string(c.prestige));
        floor.SetLevel(c.level);
        floor.SetPrestigeLv(c.prestige);
        // The level and prestige are set straight on the floor, so the row is redrawn by hand:
        // both calls are made before stars and progress are read.
        row.Fresh();
        row.FreshProgress();
        EXPECT_EQ(LitStars(row), c.stars);
        EXPECT_EQ(row.btnUpgrade->gameObject().activeSelf(), c.upgrade);
        EXPECT_EQ(row.btnReset->gameObject().activeSelf(), c.reset);
        EXPECT_EQ(row.imgMax->activeSelf(), c.max);
        EXPECT_EQ(row.imgRank->gameObject().activeSelf(), c.rank);
        EXPECT_FLOAT_EQ(row.imgStarProgress->fillAmount(), floor.GetStepProgress());
    }
    // The last case left the floor at prestige 1, which is the first badge.
    EXPECT_EQ(row.imgRank->spriteName(), "Atlas/UI/ranking1");
}

TEST(FloorViewTest, APrestigeStartsTheStarsAgainAndBurstsOutOfTheNewRank) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    // Level 25 is where the reset button appears, so the test can click it instead of calling the
    // prestige directly.
    screen.floor(1).SetLevel(25);
    row.Fresh();
    row.FreshProgress();
    ASSERT_EQ(LitStars(row), 5);
    ASSERT_TRUE(screen.click(row.btnReset->gameObject()));
    screen.game.RunSeconds(0.3);  // the prestige window opens
    engine::GameObject& window = game::ResetFloorWindow::Instance()->gameObject();
    ASSERT_TRUE(screen.click(*window.Find("Root/BG/Buttons/btnAD")));
    // The click only starts the advert; the burst belongs to the reward, so it must not run yet.
    EXPECT_FALSE(row.rankBurst->isPlaying());
    // The advert plays and pays.
    for (int step = 0; step < 40 && screen.floor(1).Level() != 1; ++step)
        screen.game.RunSeconds(0.1);
    // The wait goes in steps of 0.1 s and stops at the first one that finds level 1. That keeps
    // the checks below close to the moment of the reward, while the burst still plays and the
    // badge is still growing.
    ASSERT_EQ(screen.floor(1).Level(), 1);
    EXPECT_EQ(LitStars(row), 1);
    EXPECT_FLOAT_EQ(row.imgStarProgress->fillAmount(), screen.floor(1).GetStepProgress());
    EXPECT_TRUE(row.rankBurst->isPlaying());
    EXPECT_TRUE(row.imgRank->gameObject().activeSelf());
    EXPECT_EQ(row.imgRank->spriteName(), "Atlas/UI/ranking1");
    EXPECT_LT(row.imgRank->transform().localScale().x, 1.0f) << "the badge grows in";
    screen.game.RunSeconds(1.0);
    // One more second is enough for both effects to end, with the badge at full size.
    EXPECT_FALSE(row.rankBurst->isPlaying());
    EXPECT_FLOAT_EQ(row.imgRank->transform().localScale().x, 1.0f);
}

TEST(FloorViewTest, ThePrestigeCapIsTheFloorsPlaceInItsFactory) {
    MainScreen screen;
    for (const char* key : {"1_2", "2_3", "1_3"}) screen.UnlockFloor(key);
    // Floors are numbered in the order they are unlocked, so 1_3 as the third pair is floor 3 and
    // can be prestiged three times.
    game::FloorView& row = *screen.row(3);
    game::FloorInfo& floor = screen.floor(3);
    floor.SetLevel(25);
    // Two of three prestiges are used: the reset button is still offered. At three the max mark
    // replaces it, with the level unchanged.
    floor.SetPrestigeLv(2);
    row.Fresh();
    EXPECT_TRUE(row.btnReset->gameObject().activeSelf());
    EXPECT_FALSE(row.imgMax->activeSelf());
    floor.SetPrestigeLv(3);
    row.Fresh();
    EXPECT_FALSE(row.btnReset->gameObject().activeSelf());
    EXPECT_TRUE(row.imgMax->activeSelf());
}

TEST(FloorViewTest, TheSwitchShowsTheSkinAndItsNameOnceTheFloorHasOne) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    // Without a skin there is nothing to switch to, so the button is hidden.
    EXPECT_FALSE(row.btnSwitch->gameObject().activeSelf());
    EXPECT_EQ(row.txtName->text(), "叽叽鸭");
    screen.UnlockFloor("2_1");  // the same pair the other way round: a skin
    game::Send::SendMsg(game::SendType::OnSkinUnlock, {game::Payload::Int(1)});
    // The row has learned of the skin but still shows the original look; only the click below puts
    // the skin on, and a second click takes it off.
    ASSERT_TRUE(row.btnSwitch->gameObject().activeSelf());
    EXPECT_EQ(row.imgIcon->spriteName(), "Atlas/UI/Fusion/animal1_2");
    ASSERT_TRUE(screen.click(row.btnSwitch->gameObject()));
    EXPECT_TRUE(screen.floor(1).isOnSkin);
    EXPECT_EQ(row.imgIcon->spriteName(), "Atlas/UI/Fusion/animal2_1");
    EXPECT_EQ(row.txtName->text(), "嘎嘎鸡");
    ASSERT_TRUE(screen.click(row.btnSwitch->gameObject()));
    EXPECT_EQ(row.imgIcon->spriteName(), "Atlas/UI/Fusion/animal1_2");
    EXPECT_EQ(row.txtName->text(), "叽叽鸭");
}

TEST(FloorViewTest, AnEarnedCycleRisesAsANumberOnTheEarnLayerForTwoSeconds) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    engine::GameObject* layer = screen.window().coinCount;
    // The gain is read first, so the message carries the same amount a real cycle of this floor
    // would pay.
    const double gain = screen.floor(1).Gain();
    game::Send::SendMsg(game::SendType::FloorEarnCoin,
                        {game::Payload::Int(1), game::Payload::Double(gain)});
    ASSERT_EQ(row.earnProxyList.size(), 1u);
    game::FxEarnProxy* number = row.earnProxyList.front();
    // The number hangs under the window's earn layer, not under the row, although the row keeps it
    // in its list.
    EXPECT_EQ(number->gameObject().parent(), layer);
    EXPECT_TRUE(number->gameObject().activeSelf());
    EXPECT_EQ(number->txtEarn->text(), "+" + game::ToolMgr::Instance().ACNumToRound(gain, 3));

    // No row has floor number 99, so the message must add nothing to this row.
    game::Send::SendMsg(game::SendType::FloorEarnCoin,
                        {game::Payload::Int(99), game::Payload::Double(5)});
    EXPECT_EQ(row.earnProxyList.size(), 1u) << "a floor without a row is ignored";

    // Just past the two seconds a number lives. It is switched off and leaves the list but is not
    // destroyed, which is why the pointer can still be compared below.
    screen.game.RunSeconds(2.1);
    EXPECT_TRUE(row.earnProxyList.empty());
    EXPECT_FALSE(number->gameObject().activeSelf());
    game::Send::SendMsg(game::SendType::FloorEarnCoin,
                        {game::Payload::Int(1), game::Payload::Double(gain)});
    ASSERT_EQ(row.earnProxyList.size(), 1u);
    // The same object comes back, so repeated payouts do not build a new number each time.
    EXPECT_EQ(row.earnProxyList.front(), number) << "the finished number is reused";
}

// The number skips its follow while nothing above it or its anchor moved; any such move must
// still carry it along.
TEST(FloorViewTest, TheEarnNumberFollowsWhenTheListOrItsAnchorMoves) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    // Without this wait the list's own scrolling would move the anchor while the offset is
    // measured.
    screen.game.RunSeconds(1.0);  // the list has settled after the new floor's scroll
    game::FloorView& row = *screen.row(1);
    row.ShowEarn(20);
    game::FxEarnProxy& number = *row.earnProxyList.back();
    engine::Transform& anchor = row.animEarn->transform();
    // One frame lets the number take its place before its distance from the anchor is recorded as
    // the reference.
    screen.game.RunFrames(1);
    const engine::Vec3 offset = number.transform().position() - anchor.position();
    engine::GameObject* above = anchor.gameObject().parent();
    ASSERT_NE(above, nullptr);
    engine::Transform& list = above->transform();  // a branch: the anchor is below it
    // First an object above the anchor moves, then the anchor itself. In the first case the
    // anchor's local position does not change, so a follow that watched only that value would
    // leave the number behind.
    for (engine::Transform* moved : {&list, &anchor}) {
        moved->SetLocalPosition(moved->localPosition() + engine::Vec3{0, 40, 0});
        screen.game.RunFrames(1);
        // Only the distance matters: both moved up by 40, so number minus anchor must equal the
        // first offset.
        const engine::Vec3 now = number.transform().position() - anchor.position();
        EXPECT_NEAR(now.x, offset.x, 0.01f);
        EXPECT_NEAR(now.y, offset.y, 0.01f);
    }
}

TEST(FloorViewTest, TheEarnNumberTextDependsOnSizeAndMultiplier) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    struct Case {
        double gain;
        float boost;
        bool doubleIncome;
        std::string text;
    };
    // The multiplier is the boost times two for double income, so 1.5 with double income reads x3.
    // At 1 the second line is left out. The amount itself is not multiplied by the text: 12 stays
    // +12.
    const Case cases[] = {
        {999, 1.0f, false, "+999"},  {1000, 1.0f, false, "+1K"},     {1500, 1.0f, false, "+1.5K"},
        {12, 1.0f, true, "+12\nx2"}, {12, 1.5f, false, "+12\nx1.5"}, {12, 1.5f, true, "+12\nx3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both settings are written for each case, so none depends on the case before it.
        game::BoostMgr::Instance().TotalMul = c.boost;
        game::FactoryMgr::Instance().DoubleIncome = c.doubleIncome;
        row.ShowEarn(c.gain);
        EXPECT_EQ(row.earnProxyList.back()->txtEarn->text(), c.text);
        // Ends the number before the next case. Otherwise a payout at the same multiplier would be
        // added to it, and 1000 after 999 would show their sum instead of +1K.
        row.earnProxyList.back()->ClearData();
    }
}

// A number says its payouts' sum and the multiplier they were paid at: a payout at another
// multiplier (double income starting or ending) starts a number of its own.
TEST(FloorViewTest, TheEarnNumberSaysWhatThePayoutsItShowsWerePaid) {
    struct Case {
        const char* name;
        float boostBefore, boostAfter;
        bool doubleBefore, doubleAfter;
        const char* text;  // after two payouts of 146
    };
    // Equal multipliers add up: 146 + 146 = 292 at 1.5 times 2, shown as x3. In the other cases
    // the multiplier changes between the payouts, so the text holds only the second 146 and its
    // own multiplier.
    const Case cases[] = {
        {"double income starts", 1.0f, 1.0f, false, true, "+146\nx2"},
        {"double income ends", 1.0f, 1.0f, true, false, "+146"},
        {"a boost ends", 3.0f, 1.0f, false, false, "+146"},
        {"the same multiplier", 1.5f, 1.5f, true, true, "+292\nx3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainScreen screen;
        screen.UnlockFloor("1_2");
        screen.floor(1).SetLevel(10);
        screen.floor(1).RefreshProfit();  // pays every 1.7 s, inside a number's two seconds
        // The expected texts are built on this amount, so a change in the balance data stops the
        // test here instead of failing as a wrong text.
        ASSERT_EQ(screen.floor(1).Gain(), 146.0);
        game::FloorView& row = *screen.row(1);
        // Runs frame by frame until the gold changes. Only floor 1 is open, so a change means one
        // payout. The limit of 600 frames ends the loop if nothing is ever paid.
        auto payOnce = [&] {
            const double gold = game::CurrencyMgr::Instance().Gold();
            for (int frame = 0; frame < 600 && game::CurrencyMgr::Instance().Gold() == gold;)
                screen.game.RunFrames(1), ++frame;
        };
        game::BoostMgr::Instance().TotalMul = c.boostBefore;
        game::FactoryMgr::Instance().DoubleIncome = c.doubleBefore;
        payOnce();
        ASSERT_EQ(row.earnProxyList.size(), 1u);
        // The switch falls between two payouts 1.7 s apart, while the first number is still
        // showing.
        game::BoostMgr::Instance().TotalMul = c.boostAfter;
        game::FactoryMgr::Instance().DoubleIncome = c.doubleAfter;
        payOnce();
        // Even when a new number starts, it takes the place of the old one in the row's list.
        ASSERT_EQ(row.earnProxyList.size(), 1u) << "still one number a row";
        EXPECT_EQ(row.earnProxyList.back()->txtEarn->text(), c.text);
    }
}

TEST(FloorViewTest, PayoutsWhileTheNumberShowsAddToItAndTheBarnClipsIt) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    row.ShowEarn(20);
    screen.game.RunSeconds(0.5);
    game::FxEarnProxy& number = *row.earnProxyList.back();
    // The height after half a second is kept to prove that later payouts do not send the number
    // back to its start.
    const float risen = number.txtEarn->transform().localPosition().y;
    row.ShowEarn(30);
    row.ShowEarn(50);
    EXPECT_EQ(row.earnProxyList.size(), 1u) << "one number, not a stack";
    // 20 + 30 + 50, all at the same multiplier.
    EXPECT_EQ(number.txtEarn->text(), "+100");
    screen.game.RunFrames(1);
    EXPECT_GE(number.txtEarn->transform().localPosition().y, risen) << "it keeps rising";
    // About 2.1 s have now passed since the first payout but only 1.6 s since the last, so an
    // added payout does not lengthen the number's life.
    screen.game.RunSeconds(1.6);
    EXPECT_TRUE(row.earnProxyList.empty()) << "gone two seconds after the first payout";

    // Drawn inside the barn's scroll view, cut to it: a row scrolled under the top bar takes
    // its number along out of sight.
    row.ShowEarn(20);
    const auto drawn = engine::UiWalker::NodeOf(row.earnProxyList.back()->gameObject());
    const auto scroll = engine::UiWalker::NodeOf(*screen.window().gameObject().Find("Root/Scroll"));
    ASSERT_TRUE(drawn && scroll);
    ASSERT_TRUE(drawn->clip.has_value());
    const engine::RectF barn = engine::UiWalker::WindowBox(*scroll);
    // Top and height of the clip must equal the scroll view's box, both in window pixels.
    EXPECT_FLOAT_EQ(drawn->clip->y, barn.y);
    EXPECT_FLOAT_EQ(drawn->clip->h, barn.h);
}

TEST(FloorViewTest, TheIncomeBoxPulsesOnAnUpgradeClick) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorView& row = *screen.row(1);
    game::CurrencyMgr::Instance().SetGold(1e9);
    ASSERT_TRUE(screen.click(row.btnUpgrade->gameObject()));
    // The scale is read right after the click, while the pulse is in its shrinking half; half a
    // second later it must be back at exactly 1.
    EXPECT_LT(row.imgIncome->transform().localScale().x, 1.0f) << "shrinking first";
    screen.game.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(row.imgIncome->transform().localScale().x, 1.0f);
}

}  // namespace

namespace {

// The box the number's text covers, in window pixels.
engine::RectF DrawnText(game::FxEarnProxy& number) {
    // The text's node box can be larger than its letters, so the box is narrowed to the size of
    // the text itself.
    engine::Text& text = *number.txtEarn;
    const auto node = engine::UiWalker::NodeOf(text.gameObject());
    if (!node) return {};
    const engine::RectF box = engine::UiWalker::WindowBox(*node);
    // The huge width limit keeps the text from wrapping; canvasScale turns its size into window
    // pixels, the unit of the box.
    const engine::Vec2 size = text.PreferredSize(1e6f) * node->canvasScale;
    // The text is taken as centred: a 60 wide text in a 100 wide box at x 10 starts at 10 + 20 =
    // 30.
    return {box.x + (box.w - size.x) / 2, box.y + (box.h - size.y) / 2, size.x, size.y};
}

// Fast floors with a boost pay every frame or so, with two-line numbers of six characters:
// every number stays inside the barn's walls and clear of every other.
TEST(FloorViewTest, EarnNumbersOfFastFloorsNeitherOverlapNorLeaveTheBarn) {
    MainScreen screen;
    for (const char* key : {"1_2", "2_3", "1_3", "3_4"}) screen.UnlockFloor(key);
    for (int id = 1; id <= 4; ++id) screen.floor(id).SetLevel(25);
    // A boost other than 1 adds the multiplier line, which makes the numbers two lines tall.
    game::BoostMgr::Instance().TotalMul = 2.0f;
    // Between the barn's walls: the room of a row.
    const engine::RectF walls = engine::UiWalker::WindowBox(
        *engine::UiWalker::NodeOf(*screen.row(1)->ItemGO->Find("window")));
    // Counts the boxes checked, so the test cannot pass merely because no number ever appeared.
    int seen = 0;
    for (int frame = 0; frame < 600; ++frame) {
        screen.game.RunFrames(1);
        int shown = 0;
        for (const auto& child : screen.window().coinCount->children())
            shown += child->activeSelf();
        // At most one active number for each of the four floors, counted on the shared layer, so
        // one that a row had dropped from its list but left visible would show up too.
        ASSERT_LE(shown, 4) << "frame " << frame;
        for (int id = 1; id <= 4; ++id) {
            game::FloorView& row = *screen.row(id);
            // Adding a large amount every frame keeps the texts long and changing while they rise.
            if (!row.earnProxyList.empty()) row.earnProxyList.back()->AddGain(777777.0);
        }
        std::vector<engine::RectF> boxes;
        for (int id = 1; id <= 4; ++id) {
            for (game::FxEarnProxy* number : screen.row(id)->earnProxyList) {
                const engine::RectF box = DrawnText(*number);
                ++seen;
                ASSERT_GE(box.x, walls.x) << "frame " << frame << " floor " << id;
                ASSERT_LE(box.x + box.w, walls.x + walls.w) << "frame " << frame << " floor " << id;
                // Each box is compared with those already collected in this frame. Two boxes
                // overlap when their ranges meet on both axes; edges that only touch are allowed.
                for (const engine::RectF& other : boxes) {
                    ASSERT_FALSE(box.x < other.x + other.w && other.x < box.x + box.w &&
                                 box.y < other.y + other.h && other.y < box.y + box.h)
                        << "frame " << frame << " floor " << id;
                }
                boxes.push_back(box);
            }
        }
    }
    // Over 600 frames this asks for more than one number a frame on average, so pairs really were
    // compared.
    EXPECT_GT(seen, 600);
}

}  // namespace
