/*
 * Starts a fresh headless game for each test and lets tests click and read its interface by child
 * path. A missing object is reported as a test failure that names the path, and the reading
 * helpers then return an empty or false value instead of following a null pointer. The box helpers
 * turn laid-out rects into window pixels and compare them.
 */
#include "tests/game/screens/PopupTestSupport.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiWalker.h"
#include "game/ui/MsgTipWindow.h"

namespace popup_test {

void PopupTest::SetUp() {
    game = std::make_unique<testsupport::HeadlessGame>();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs in a
    // half-started game.
    ASSERT_TRUE(game->RunUntilMain());
}

// Ends the game before the fixture's members are destroyed, so objects held by derived fixtures
// outlive it.
void PopupTest::TearDown() {
    game.reset();
}

void PopupTest::Frame() {
    game->RunFrames(1);
}

void Click(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* target = root.Find(path);
    // Leaves only this function; the calling test goes on with the failure recorded.
    ASSERT_NE(target, nullptr) << path;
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
    // The open check keeps the line of an earlier, closed toast from being returned.
    if (!toast || !toast->hasOpen || !toast->txtTitle) return {};
    return toast->txtTitle->text();
}

Box WindowBox(engine::GameObject& object) {
    engine::UiLayout::Ensure();
    const auto node = engine::UiWalker::NodeOf(object);
    EXPECT_TRUE(node && node->rect) << object.name() << " has no laid-out rect";
    if (!node || !node->rect) return {};
    const engine::Rect r = node->rect->laidOutRect();
    const engine::PointF a = node->ToWindow(node->world.Apply({r.x, r.y}));
    const engine::PointF b = node->ToWindow(node->world.Apply({r.x + r.width, r.y + r.height}));
    // The mapping can swap the corners, so they are sorted: (10, 40) and (30, 20) give left 10,
    // top 20, right 30, bottom 40.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Overlap(const Box& a, const Box& b) {
    // Strict comparisons: boxes that only share an edge don't overlap, whereas Covers accepts
    // shared edges.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Covers(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace popup_test
