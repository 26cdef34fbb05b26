/*
 * Drives the game with Escape, M, F11, Tab, Space and Enter and checks what each does to the
 * windows, the sound switches and the keyboard focus. Apart from the first test, each starts from
 * a ShellGame, sends keys through it and then reads the state of the windows, the settings or the
 * DesktopKeys component. The first uses a plain headless game, because it looks at the frames
 * before the main screen exists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/screens/MainWindow.h"
#include "game/screens/ShopWindow.h"
#include "game/services/SettingsMgr.h"
#include "game/shell/DesktopKeys.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/TopWindow.h"
#include "tests/game/screens/PopupTestSupport.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace {

using engine::Key;

// Looks the component up anew at each call. It must exist by then, since the result is
// dereferenced unchecked.
game::DesktopKeys& Keys() {
    return *engine::Scene::FindObjectOfType<game::DesktopKeys>();
}

TEST(DesktopKeys, KeysWaitForTheMainScreenWithoutMakingItEarly) {
    testsupport::HeadlessGame game;
    game.RunFrames(1);
    game::WindowMgr& windows = game::WindowMgr::Instance();
    // MadeWindow gives null for a window that has not been made, so asking does not create it.
    EXPECT_EQ(windows.MadeWindow<game::MainWindow>(), nullptr)
        << "the loading screen's frame makes only what it shows";
    engine::Keys::Queue({Key::Escape, false});
    game.RunFrames(1);
    const game::SettingsWindow* settings = windows.MadeWindow<game::SettingsWindow>();
    // The settings may not have been made yet, and a null pointer counts as closed.
    EXPECT_FALSE(settings && settings->hasOpen) << "Esc while loading";
    ASSERT_TRUE(game.RunUntilMain());
    EXPECT_NE(windows.MadeWindow<game::MainWindow>(), nullptr);
}

TEST(DesktopKeys, EscapeOpensTheSettingsAndClosesTheTopWindow) {
    shell_test::ShellGame shell;
    // The main screen does not count as a dialog, so nothing is on top at the start.
    ASSERT_EQ(game::TopDialog(), nullptr);
    shell.Key(Key::Escape);
    ASSERT_TRUE(shell.SettingsOpen()) << "no window open: Esc opens the settings";
    EXPECT_EQ(game::TopDialog(), &shell.settings());
    shell.Key(Key::Escape);
    EXPECT_FALSE(shell.SettingsOpen()) << "Esc closes the window on top";
    EXPECT_TRUE(game::MainWindow::Instance()->hasOpen) << "the main screen is never closed";
}

TEST(DesktopKeys, MMutesBothChannelsAndUnmutesSayingSo) {
    shell_test::ShellGame shell;
    shell.Key(Key::M);
    EXPECT_FALSE(game::SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(game::ShellSettings::Instance().OpenSound());
    EXPECT_EQ(popup_test::OpenToast(), "音乐和音效已关闭");
    shell.Key(Key::M);
    EXPECT_TRUE(game::SettingsMgr::Instance().OpenMusic());
    EXPECT_TRUE(game::ShellSettings::Instance().OpenSound());
    EXPECT_EQ(popup_test::OpenToast(), "音乐和音效已打开");

    // The open settings follow the key at once.
    shell.Key(Key::Escape);
    shell.Key(Key::M);
    EXPECT_EQ(shell.LabelOf(shell.settings().btnMusic), "关");
    // Turns both channels on again, so that the next step can switch off just the sound.
    shell.Key(Key::M);

    // With only one of them on, M silences that one rather than turning the other on.
    game::ShellSettings::Instance().SetOpenSound(false);
    // Music is on and sound is off here. M turns the channels on only when both are off, so this
    // press has to mute.
    shell.Key(Key::M);
    EXPECT_FALSE(game::SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(game::ShellSettings::Instance().OpenSound());
}

TEST(DesktopKeys, F11WithoutAWindowChangesNothing) {
    shell_test::ShellGame shell;
    shell.Key(Key::F11);
    EXPECT_FALSE(shell.SettingsOpen());
    EXPECT_FALSE(shell.game.host().quitting());
}

TEST(DesktopKeys, TabRingsTheButtonsOfTheTopWindowAndEnterPressesOne) {
    shell_test::ShellGame shell;
    shell.Key(Key::Escape);
    ASSERT_TRUE(shell.SettingsOpen());
    // The order of this list is the order in which Tab is expected to go round.
    const std::vector<engine::Button*> buttons =
        game::PressableButtons(shell.settings().gameObject());
    // The steps below tell the first, the second and the last button apart, which takes at least
    // three.
    ASSERT_GE(buttons.size(), 3u);

    shell.Key(Key::Tab);
    EXPECT_EQ(Keys().focused(), buttons[0]);
    ASSERT_NE(Keys().ring(), nullptr);
    EXPECT_EQ(Keys().ring()->parent(), &buttons[0]->gameObject()) << "the ring shows on it";
    shell.Key(Key::Tab);
    EXPECT_EQ(Keys().focused(), buttons[1]);
    // The second argument holds Shift. From index 1 the first press goes back to index 0 and the
    // second wraps to the last button.
    shell.Key(Key::Tab, true);
    shell.Key(Key::Tab, true);
    EXPECT_EQ(Keys().focused(), buttons.back()) << "Shift+Tab wraps round";

    // Focus the music switch and press it from the keyboard.
    while (Keys().focused() != shell.settings().btnMusic.get()) shell.Key(Key::Tab);
    // Starts on, so that Space turning it off and Enter turning it on again show that both keys
    // press the focused button.
    ASSERT_TRUE(game::SettingsMgr::Instance().OpenMusic());
    shell.Key(Key::Space);
    EXPECT_FALSE(game::SettingsMgr::Instance().OpenMusic());
    shell.Key(Key::Enter);
    EXPECT_TRUE(game::SettingsMgr::Instance().OpenMusic());

    // Focus belongs to the window: once it closes, the ring goes.
    shell.Key(Key::Escape);
    // Closing the window drops the focus and takes the ring object away with it.
    EXPECT_EQ(Keys().focused(), nullptr);
    EXPECT_EQ(Keys().ring(), nullptr);
}

// The mouse's way to the same window that Escape opens.
TEST(DesktopKeys, TheGearButtonOpensTheSettings) {
    shell_test::ShellGame shell;
    ASSERT_TRUE(shell.Click(*game::MainWindow::Instance()->gameObject().Find("Root/btnSettings")));
    EXPECT_TRUE(shell.SettingsOpen());
}

}  // namespace

// The shop has no close button of its own: the top bar's closes it.
TEST(DesktopKeys, EscapeAndTabWorkInTheShop) {
    shell_test::ShellGame shell;
    game::WindowMgr::Instance().OpenWindow<game::ShopWindow>();
    shell.game.RunSeconds(0.5);
    ASSERT_EQ(game::TopDialog(), game::ShopWindow::Instance());
    shell.Key(Key::Tab);
    ASSERT_NE(Keys().focused(), nullptr);
    // Lists only the buttons under the shop itself, so finding the focus among them shows that Tab
    // did not go to the top bar.
    const auto inShop = game::PressableButtons(game::ShopWindow::Instance()->gameObject());
    EXPECT_NE(std::find(inShop.begin(), inShop.end(), Keys().focused()), inShop.end());
    shell.Key(Key::Escape);
    shell.game.RunSeconds(0.5);
    EXPECT_FALSE(game::ShopWindow::Instance()->hasOpen);
    EXPECT_FALSE(shell.SettingsOpen()) << "Esc closed the shop rather than opening the settings";
}
