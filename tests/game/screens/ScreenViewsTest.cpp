// The models' direct calls to screens, after the real start-up: each one must reach the screen
// that answers it (a call left to the silent stand-in does nothing a player can see).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/economy/EconomyViews.h"
#include "game/features/FeatureViews.h"
#include "game/features/GuideMgr.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/RateWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/PopupTestSupport.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using screens_test::MainScreen;

// Each case is checked in three steps: its effect is absent, the call is made, its effect is
// there. Without the first check, a window already open or a list already scrolled would pass for
// a call that did nothing.
TEST(ScreenViewsTest, EveryCallOfTheModelsReachesItsScreen) {
    struct Case {
        const char* entry;
        std::function<void(MainScreen&)> prepare;
        std::function<void(MainScreen&)> call;
        // Runs before the call as well as after it, so the windows it reads through Instance()
        // must exist while they are still closed.
        std::function<bool(MainScreen&)> seen;
    };
    const Case cases[] = {
        {"ShowTip", nullptr,
         [](MainScreen&) {
             game::FeatureViews::Current().ShowTip("请等待", {}, game::ToastTone::Refusal);
         },
         [](MainScreen&) { return popup_test::OpenToast() == "请等待"; }},
        {"OpenRateWindow", nullptr,
         [](MainScreen&) { game::FeatureViews::Current().OpenRateWindow(); },
         [](MainScreen&) { return game::RateWindow::Instance()->hasOpen; }},
        {"HideFinger", nullptr, [](MainScreen&) { game::FeatureViews::Current().HideFinger(); },
         [](MainScreen& screen) { return !screen.window().Finger->activeSelf(); }},
        {"ShowMergeReveal", nullptr,
         [](MainScreen&) { game::EconomyViews::Current().ShowMergeReveal("1_2"); },
         [](MainScreen&) { return game::NewFloorWindow::Instance()->hasOpen; }},
        {"ShowAnimalReveal", nullptr,
         [](MainScreen&) { game::EconomyViews::Current().ShowAnimalReveal(3); },
         [](MainScreen&) { return game::NewFloorWindow::Instance()->hasOpen; }},
        {"RefreshFloorRow",  // a floor that just opened scrolls the list to its end
         [](MainScreen& screen) {
             for (const char* key : {"1_2", "2_3", "1_3", "3_4", "2_4", "1_4"})
                 screen.UnlockFloor(key);
             // Unlocking floors can itself scroll the list, so it goes back to 0 here; left at its
             // end, the effect would be seen before the call under test.
             screen.window().viewPort->SetAnchoredPosition({0, 0});
         },
         [](MainScreen&) { game::EconomyViews::Current().RefreshFloorRow(1, true); },
         [](MainScreen& screen) {
             const engine::RectTransform& list = *screen.window().viewPort;
             // A list without height would meet the equality at 0, so the offset must be positive
             // as well.
             const float y = list.anchoredPosition().y;
             return y > 0 && y == list.rect().height;
         }},
        {"FusionUnlock", nullptr,
         [](MainScreen&) { game::EconomyViews::Current().FusionUnlock("5"); },
         [](MainScreen&) {
             // The comma ends the first number: "5,1" passes, while "51,2" does not.
             return game::FusionWindow::Instance()->FusionIndex().starts_with("5,");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new start-up for each case, so that what one case opens or hides does not count for
        // the next.
        MainScreen screen;
        ASSERT_TRUE(screen.window().Finger->activeSelf()) << "the tutorial points at the merge";
        // Calling an empty std::function throws, and a case with nothing to set up leaves prepare
        // as nullptr.
        if (c.prepare) c.prepare(screen);
        ASSERT_FALSE(c.seen(screen));
        c.call(screen);
        EXPECT_TRUE(c.seen(screen));
    }
}

}  // namespace
