#pragma once
// A started game with the keyboard and the settings window at hand.
#include <string>

#include "engine/host/Keys.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/SettingsWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/support/GameHarness.h"

namespace shell_test {

class ShellGame {
public:
    ShellGame();

    // The key goes down at the start of the next frame; a few frames run after it.
    void Key(engine::Key key, bool shift = false);
    // A click through the event system at the control's centre, then a few frames.
    bool Click(engine::GameObject& control);
    bool Click(const engine::Ref<engine::Button>& button);
    game::SettingsWindow& settings() { return *game::SettingsWindow::Instance(); }
    bool SettingsOpen() { return settings().hasOpen; }
    // The label on a settings button.
    std::string LabelOf(const engine::Ref<engine::Button>& button);

    testsupport::HeadlessGame game;
};

}  // namespace shell_test
