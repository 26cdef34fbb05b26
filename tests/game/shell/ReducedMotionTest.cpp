// Reduced motion: chosen in the settings and kept, it stills the main screen's decoration
// (hops, drifting clouds, rising earn numbers) and leaves no tween or burst running there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/IdleMotion.h"
#include "engine/anim/Motion.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/anim/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FactoryMgr.h"
#include "game/screens/FloorView.h"
#include "game/screens/FxEarnProxy.h"
#include "game/screens/SettingsWindow.h"
#include "game/shell/ShellSettings.h"
#include "tests/game/screens/ScreenTestSupport.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace {

// Where every idly moving object of the main window is now.
std::vector<engine::Vec2> IdlePlaces(engine::GameObject& root) {
    std::vector<engine::Vec2> places;
    if (root.GetComponent<engine::IdleMotion>())
        places.push_back(root.GetComponent<engine::RectTransform>()->anchoredPosition());
    for (const auto& child : root.children()) {
        const std::vector<engine::Vec2> below = IdlePlaces(*child);
        places.insert(places.end(), below.begin(), below.end());
    }
    return places;
}

std::vector<game::FxEarnProxy*> EarnNumbers(engine::GameObject& root) {
    std::vector<game::FxEarnProxy*> found;
    if (auto* number = root.GetComponent<game::FxEarnProxy>()) {
        if (root.activeInHierarchy()) found.push_back(number);
    }
    for (const auto& child : root.children()) {
        const std::vector<game::FxEarnProxy*> below = EarnNumbers(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

TEST(ReducedMotionTest, TheMainScreenStandsStillAndRunsNoTweenOrBurst) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.UnlockFloor("1_3");
    game::ShellSettings::Instance().SetReducedMotion(true);
    engine::GameObject& window = screen.window().gameObject();
    screen.game.RunSeconds(4.5);  // what the merges set off is over
    const std::vector<engine::Vec2> before = IdlePlaces(window);
    ASSERT_GE(before.size(), 5u);  // three clouds and the animals
    int numbersSeen = 0;
    for (int frame = 0; frame < 300; ++frame) {  // five seconds: several payouts of each floor
        screen.game.RunFrames(1);
        ASSERT_EQ(engine::TweenManager::Main().ActiveCount(), 0u) << "frame " << frame;
        for (const game::FxEarnProxy* number : EarnNumbers(*screen.window().coinCount)) {
            ++numbersSeen;
            ASSERT_EQ(number->txtEarn->transform().localPosition().y, 0.0f) << "frame " << frame;
        }
    }
    EXPECT_GT(numbersSeen, 0);
    EXPECT_EQ(IdlePlaces(window), before);
    game::FloorView& row = *screen.row(1);
    row.CelebrateRank();
    EXPECT_FALSE(row.rankBurst->isPlaying());

    // Full motion again: the decoration moves.
    game::ShellSettings::Instance().SetReducedMotion(false);
    screen.game.RunSeconds(5.0);
    EXPECT_NE(IdlePlaces(window), before);
    row.CelebrateRank();
    EXPECT_TRUE(row.rankBurst->isPlaying());
}

TEST(ReducedMotionTest, TheSettingSwitchesItAndIsKept) {
    shell_test::ShellGame shell;
    EXPECT_FALSE(game::ShellSettings::Instance().ReducedMotion());  // the desktop asks for none
    shell.Key(engine::Key::Escape);
    EXPECT_EQ(shell.LabelOf(shell.settings().btnMotion), "关");
    ASSERT_TRUE(shell.Click(shell.settings().btnMotion));
    EXPECT_EQ(shell.LabelOf(shell.settings().btnMotion), "开");
    EXPECT_TRUE(engine::Motion::Reduced());
    ASSERT_TRUE(shell.game.Restart());
    EXPECT_TRUE(game::ShellSettings::Instance().ReducedMotion());
    EXPECT_TRUE(engine::Motion::Reduced());
}

}  // namespace
