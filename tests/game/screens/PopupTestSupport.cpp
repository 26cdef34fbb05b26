/*
 * Starts and ends the headless game around each test and finds controls by child path to click or
 * read them. The readers record a failure for a missing object and return an empty value, so the
 * test goes on to its other checks.
 */
#include "tests/game/screens/PopupTestSupport.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ui/MsgTipWindow.h"

namespace popup_test {

void PopupTest::SetUp() {
    game = std::make_unique<testsupport::HeadlessGame>();
    // A fatal failure here makes gtest skip the test body, so no test runs on a game that never
    // reached its main state.
    ASSERT_TRUE(game->RunUntilMain());
}

void PopupTest::TearDown() {
    game.reset();
}

void PopupTest::Frame() {
    game->RunFrames(1);
}

void Click(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* target = root.Find(path);
    ASSERT_NE(target, nullptr) << path;
    // Delivers the click without running a frame; anything animated needs the caller to run time
    // afterwards.
    const engine::UiActionResult result = engine::EventSystem::Click(*target);
    EXPECT_TRUE(result) << path << ": " << (result ? "" : result.error().detail);
}

std::string TextAt(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return text ? text->text() : std::string();
}

bool ShownAt(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object && object->activeInHierarchy();
}

std::string OpenToast() {
    game::MsgTipWindow* toast = game::MsgTipWindow::Instance();
    // The window object can exist while closed, so its text counts only while it is open.
    if (!toast || !toast->hasOpen || !toast->txtTitle) return {};
    return toast->txtTitle->text();
}

}  // namespace popup_test
