/*
 * Wraps the headless game for the shell tests: it starts on the main screen, and each key or click
 * is followed by half a second of game time.
 */
#include "tests/game/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/ui/Util.h"

namespace shell_test {

ShellGame::ShellGame() {
    // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_TRUE(game.RunUntilMain());
    game.RunFrames(5);
}

void ShellGame::Key(engine::Key key, bool shift) {
    engine::Keys::Queue({key, shift});
    // Long enough for a window's opening or closing animation.
    game.RunSeconds(0.5);
}

bool ShellGame::Click(engine::GameObject& control) {
    // Tells whether the click reached the control, not what it did.
    const bool delivered = static_cast<bool>(engine::EventSystem::Click(control));
    game.RunSeconds(0.5);
    return delivered;
}

// An empty reference counts as a click not delivered.
bool ShellGame::Click(const engine::Ref<engine::Button>& button) {
    return button && Click(button->gameObject());
}

std::string ShellGame::LabelOf(const engine::Ref<engine::Button>& button) {
    auto* text = game::Util::GetChildControl<engine::Text>(button->gameObject(), "Text");
    // A button without such a child gives an empty string.
    return text ? text->text() : std::string();
}

}  // namespace shell_test
