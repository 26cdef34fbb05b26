// The achievement toast and sound wait for the player's window to close; the main screen's
// button wears the badge of rewards waiting; the window pays a reward once, however often it
// is tapped in a frame.
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/CurrencyMgr.h"
#include "game/features/AchievementMgr.h"
#include "game/screens/AchievementWindow.h"
#include "game/screens/MissionWindow.h"
#include "game/screens/StatsWindow.h"
#include "game/services/SoundMgr.h"
#include "game/shell/AchievementNotice.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using game::AchievementMgr;
using game::WindowMgr;

// The toast window may not exist yet, which counts as not showing.
bool ToastShows() {
    game::MsgTipWindow* toast = game::MsgTipWindow::Instance();
    return toast && toast->hasOpen;
}

// Reads the title whether or not the toast is open, so a test that cares must check ToastShows()
// as well. Without a window or a title the result is empty.
std::string ToastText() {
    game::MsgTipWindow* toast = game::MsgTipWindow::Instance();
    return toast && toast->txtTitle ? toast->txtTitle->text() : "";
}

// Takes the first row of the Floors group in the table's own order, so the tests need no fixed
// index. The result is 0 if the group has no row.
int FirstFloorAchievement() {
    for (const auto& [index, row] : game::RefAchievement::cacheMap)
        if (row.AchievementGroup == game::AchievementGroup::Floors) return index;
    return 0;
}

TEST(AchievementNotice, TheToastAndItsSoundWaitForTheOpenWindowToClose) {
    screens_test::MainScreen screen;
    WindowMgr::Instance().OpenWindow<game::MissionWindow>();
    screen.game.RunSeconds(1.0);
    // Forgets the sounds played while the window opened, so that an entry found below comes from
    // what follows.
    game::SoundMgr::Instance().playRecord.clear();

    screen.UnlockFloor("1_2");  // the first floor's achievement
    screen.game.RunSeconds(1.0);
    EXPECT_FALSE(ToastShows()) << "not over the mission window";
    EXPECT_FALSE(game::SoundMgr::Instance().playRecord.contains("achievement"));

    WindowMgr::Instance().CloseWindow<game::MissionWindow>();
    screen.game.RunSeconds(1.0);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(ToastText(), "成就达成：第一层楼");
    EXPECT_TRUE(game::SoundMgr::Instance().playRecord.contains("achievement"));
    // The achievement toast brings its own sound and not the one for a refusal.
    EXPECT_FALSE(game::SoundMgr::Instance().playRecord.contains("refuse"));
    auto* notice = engine::Scene::FindObjectOfType<game::AchievementNotice>();
    ASSERT_NE(notice, nullptr);
    // Once shown, the notice is off the waiting list, so closing another window later would not
    // bring it back.
    EXPECT_TRUE(notice->waiting().empty());
}

// A window opened while the toast shows sends the toast away at once; it comes back whole
// once the window is closed.
TEST(AchievementNotice, AWindowOpenedOverTheToastSendsItAwayUntilTheWindowCloses) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.game.RunSeconds(0.5);
    ASSERT_TRUE(ToastShows());

    WindowMgr::Instance().OpenWindow<game::MissionWindow>();
    // A single frame, because the toast has to go at once and not when its own time runs out.
    screen.game.RunFrames(1);
    EXPECT_FALSE(ToastShows()) << "the toast covers the window just opened";
    // Long enough for a toast to run its course, which shows that it does not return while the
    // window is still open.
    screen.game.RunSeconds(3.0);
    EXPECT_FALSE(ToastShows());

    WindowMgr::Instance().CloseWindow<game::MissionWindow>();
    screen.game.RunSeconds(1.0);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(ToastText(), "成就达成：第一层楼");
    screen.game.RunSeconds(3.0);
    EXPECT_FALSE(ToastShows()) << "shown once more, then done";
}

// Only the achievement's own toast gives way to a window. Here another toast has taken its place
// before the mission window opens, so that one is left alone. The text is checked as well, because
// ToastShows() cannot tell the two apart.
TEST(AchievementNotice, AToastThatReplacedItStaysOverAWindowOpened) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.game.RunSeconds(0.5);
    ASSERT_TRUE(ToastShows());
    game::MsgTipWindow::ShowTip("钻石不多", {}, game::ToastTone::Refusal);
    WindowMgr::Instance().OpenWindow<game::MissionWindow>();
    screen.game.RunFrames(1);
    EXPECT_TRUE(ToastShows()) << "the player's own toast stays";
    EXPECT_EQ(ToastText(), "钻石不多");
}

// The achievement is earned during start-up, when the main screen is not there yet, so its toast
// has to be kept until that screen is up.
TEST(AchievementNotice, OneEarnedWhileLoadingShowsOnTheMainScreen) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.game.RunSeconds(3.0);  // its toast came and went
    // As an older save: the record derives the open floor at the next start.
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.DeleteKey("RECORD_STARTED");
    // With its own entry gone too, the achievement can be earned a second time and bring its toast
    // again.
    store.DeleteKey("ACHIEVEMENT_" + std::to_string(FirstFloorAchievement()));
    ASSERT_TRUE(screen.game.Restart());
    screen.game.RunSeconds(1.0);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(ToastText(), "成就达成：第一层楼");
}

// Follows the badge through a whole round: hidden with nothing to collect, shown with a 1 after
// the unlock, and hidden again once the reward is taken.
TEST(AchievementNotice, TheButtonsBadgeCountsTheRewardsWaiting) {
    screens_test::MainScreen screen;
    engine::GameObject& badge = screen.at("Root/btnRecords/tip");
    EXPECT_FALSE(badge.activeSelf());

    screen.UnlockFloor("1_2");
    screen.game.RunFrames(1);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(screen.at("Root/btnRecords/tip/Text").GetComponent<engine::Text>()->text(), "1");

    // Opened by its button and not through the window manager, so the button's link to the window
    // is tested too.
    ASSERT_TRUE(screen.click(screen.at("Root/btnRecords")));
    auto* window = game::AchievementWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasOpen);
    game::AchievementView* view = window->GetView(FirstFloorAchievement());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(screen.click(view->collectButton()->gameObject()));
    // Tested without running more frames, so the badge must already be gone when the click
    // returns.
    EXPECT_FALSE(badge.activeSelf());
}

// Not by the button's grey alone: a lock stands in the diamond's place until the reward is ready.
TEST(AchievementNotice, ARewardNotReadyShowsALockInPlaceOfTheDiamond) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    WindowMgr::Instance().OpenWindow<game::AchievementWindow>();
    screen.game.RunSeconds(1.0);
    auto* window = game::AchievementWindow::Instance();
    ASSERT_NE(window, nullptr);
    // Record which kinds of row the loop has met. Without them the test would pass even if all
    // rows were in the same state and one of the two icons was never looked at.
    bool sawReady = false, sawWaiting = false;
    for (const auto& [index, row] : game::RefAchievement::cacheMap) {
        const game::AchievementState state = AchievementMgr::Instance().State(index);
        // A collected reward is neither ready nor waiting, so neither icon is expected of it.
        if (state == game::AchievementState::Collected) continue;
        game::AchievementView* view = window->GetView(index);
        ASSERT_NE(view, nullptr);
        const auto* icon = view->collectButton()->gameObject().Find("icon");
        ASSERT_NE(icon, nullptr);
        SCOPED_TRACE(row.Name);
        // Doing means not yet earned; with collected rows passed over above, what remains is a
        // reward ready to be taken.
        const bool waiting = state == game::AchievementState::Doing;
        EXPECT_EQ(icon->GetComponent<engine::UiImage>()->spriteName(),
                  waiting ? "Atlas/UI/lock" : "Atlas/UI/diamond");
        (waiting ? sawWaiting : sawReady) = true;
    }
    EXPECT_TRUE(sawReady && sawWaiting) << "the first floor's reward is ready, the rest wait";
}

TEST(AchievementNotice, TwoTapsInAFramePayTheRewardOnce) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    WindowMgr::Instance().OpenWindow<game::AchievementWindow>();
    screen.game.RunSeconds(1.0);
    game::AchievementView* view =
        game::AchievementWindow::Instance()->GetView(FirstFloorAchievement());
    ASSERT_NE(view, nullptr);
    const int reward = game::RefAchievement::GetRef(FirstFloorAchievement())->Reward;
    // Read before the taps, so the balance must end exactly one reward higher; paying twice would
    // give diamonds + 2 * reward.
    const double diamonds = game::CurrencyMgr::Instance().Diamond();

    engine::Button& collect = *view->collectButton();
    // Called directly on the button, so that no frame runs between the two taps.
    collect.OnPointerClick({});
    collect.OnPointerClick({});  // the same frame: the button is still there
    screen.game.RunFrames(1);
    EXPECT_EQ(game::CurrencyMgr::Instance().Diamond(), diamonds + reward);
    EXPECT_EQ(AchievementMgr::Instance().State(FirstFloorAchievement()),
              game::AchievementState::Collected);
}

// Goes the way a player would: the main screen's button, the settings, then the button in the
// reset row. The statistics must replace the settings and not open beneath them, and their lines
// must match what this short game has done.
TEST(AchievementNotice, TheStatisticsOpenFromTheSettingsInTheirPlaceAndShowTheRecord) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    ASSERT_TRUE(screen.click(screen.at("Root/btnSettings")));
    screen.game.RunSeconds(1.0);
    auto* settings = WindowMgr::Instance().GetWindow("SettingsWindow");
    ASSERT_NE(settings, nullptr);
    engine::GameObject* records = settings->gameObject().Find("Root/BG/Rows/Reset/btnRecords");
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(screen.click(*records));
    auto* stats = game::StatsWindow::Instance();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->hasOpen);
    EXPECT_FALSE(settings->hasOpen) << "the settings would cover the statistics";
    const auto lines = game::StatsWindow::Lines();
    // Finds a line by its label. An absent label gives "missing", so the comparison fails with a
    // readable value.
    auto value = [&lines](std::string_view label) {
        for (const auto& line : lines)
            if (line.label == label) return line.value;
        return std::string("missing");
    };
    // The total comes first, followed by three parts that add up to it, here 1 + 0 + 0.
    EXPECT_EQ(value("开放楼层"), "1 (1 · 0 · 0)");
    EXPECT_EQ(value("合成次数"), "1");
    EXPECT_EQ(value("游戏次数"), "1");
}

}  // namespace
