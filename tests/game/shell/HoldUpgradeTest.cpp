/*
 * Holds the pointer down on a floor's upgrade button and counts the levels bought, first with
 * ample gold and then with gold for only a level or two. Pointer events are queued in window
 * pixels, so the button's centre is worked out from its layout first.
 */
#include <gtest/gtest.h>

#include "engine/host/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiWalker.h"
#include "game/economy/CurrencyMgr.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

// Where the control shows, in window pixels.
engine::PointF CentreOf(engine::GameObject& object) {
    // The rect is only meaningful after layout, so that is brought up to date first.
    engine::UiLayout::Ensure();
    const auto node = engine::UiWalker::NodeOf(object);
    const engine::Rect r = node->rect->laidOutRect();
    // The centre is taken in the control's own space, moved by its world transform and then turned
    // into window pixels, the units pointer events use.
    return node->ToWindow(node->world.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
}

TEST(HoldUpgrade, HoldingTheUpgradeButtonBuysLevelsUntilTheyAreNotAffordable) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorInfo& floor = screen.floor(1);
    game::FloorView& row = *screen.row(1);
    game::CurrencyMgr::Instance().SetGold(1e12);
    const int start = floor.Level();
    const engine::PointF at = CentreOf(row.btnUpgrade->gameObject());

    engine::Input::Queue({engine::PointerEvent::Kind::Down, at.x, at.y});
    screen.game.RunSeconds(1.0);  // 0.4 s, then every 0.15 s: four repeats
    // Repeats at 0.4, 0.55, 0.7 and 0.85 s make the four levels; the press itself buys none.
    EXPECT_EQ(floor.Level(), start + 4);
    engine::Input::Queue({engine::PointerEvent::Kind::Up, at.x, at.y});
    screen.game.RunFrames(2);
    EXPECT_EQ(floor.Level(), start + 4) << "the release of a repeating hold buys nothing more";

    // Enough for one or two more levels only: the hold stops there, though still held.
    game::CurrencyMgr::Instance().SetGold(floor.GetUpgradeCost() * 2.5);
    engine::Input::Queue({engine::PointerEvent::Kind::Down, at.x, at.y});
    // Time for far more than two repeats, so it is the gold that ends the buying.
    screen.game.RunSeconds(3.0);
    EXPECT_GE(floor.Level(), start + 5);
    // With costs that do not fall, three levels need at least 3 times the first cost, more than
    // the 2.5 times granted.
    EXPECT_LE(floor.Level(), start + 6);
    EXPECT_LT(game::CurrencyMgr::Instance().Gold(), floor.GetUpgradeCost())
        << "it stopped because the next level is not affordable";
    EXPECT_FALSE(row.btnUpgrade->interactable());
    engine::Input::Queue({engine::PointerEvent::Kind::Up, at.x, at.y});
    screen.game.RunFrames(2);
}

}  // namespace
