#pragma once
// Shared by the tests of the CEO and mission windows: the real start-up headless, clicks on
// controls by child path, texts by child path, the toast's line and where controls are drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace popup_test {

// A fresh game that has reached its main state.
class PopupTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame, so that layout places what was just shown.
    void Frame();

    std::unique_ptr<testsupport::HeadlessGame> game;
};

// A click at the control's centre, as a player's; fails the test when it is not delivered.
void Click(const engine::GameObject& root, std::string_view path);
// The text at the path ("" and a test failure when there is none).
std::string TextAt(const engine::GameObject& root, std::string_view path);
// Whether the object at the path is active in the hierarchy (a test failure when missing).
bool ShownAt(const engine::GameObject& root, std::string_view path);
// The toast's line while it is open, else "".
std::string OpenToast();

// Where an object's rect is drawn, in window pixels (y down), once laid out.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
};
Box WindowBox(engine::GameObject& object);
bool Overlap(const Box& a, const Box& b);
// `outer` holds all of `inner`.
bool Covers(const Box& outer, const Box& inner);

}  // namespace popup_test
