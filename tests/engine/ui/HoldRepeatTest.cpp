/*
 * Checks that a held button clicks repeatedly, after a delay and then at a steady interval.
 * Pointer calls start and end the hold, while Hold moves a simulated clock forward and runs the
 * update pass that lets repeats fall due, so nothing waits in real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoldRepeat.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace test;

class HoldRepeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& root = MakeCanvas();
        GameObject& object = MakeImage(root, "btnUpgrade", {200, 100});
        button = &object.AddComponent<Button>();
        // Kept in a member, because the listener ends with its connection and presses would stay
        // at 0.
        counting = button->AddListener([this] { ++presses; });
        object.AddComponent<HoldRepeat>();  // 0.4 s, then every 0.15 s
        SceneUpdater::Update();
    }
    void TearDown() override {
        EventSystem::ResetForTests();
        Scene::ResetForTests();
        // Hold has moved the shared clock, which must not run on into the next test.
        Time::Reset();
    }
    void Hold(float seconds) {
        // Steps of 0.01 s, so 0.35 s is 35 frames. Adding 0.5 rounds to the nearest count, as the
        // cast alone would lose a frame whenever the product falls just below a whole number.
        for (int frame = 0; frame < static_cast<int>(seconds * 100.0f + 0.5f); ++frame) {
            Time::Advance(0.01f);
            SceneUpdater::Update();
        }
    }

    Button* button = nullptr;
    int presses = 0;
    ButtonConnection counting;
};

TEST_F(HoldRepeatTest, AShortPressIsOneClick) {
    Press({0, 0});
    Hold(0.3f);
    Release({0, 0});
    EXPECT_EQ(presses, 1);
}

TEST_F(HoldRepeatTest, HoldingRepeatsEveryIntervalAndTheReleaseAddsNoClick) {
    Press({0, 0});
    Hold(0.35f);
    EXPECT_EQ(presses, 0) << "a press becomes a click on release";
    Hold(0.07f);
    EXPECT_EQ(presses, 1) << "the first repeat comes after the delay";
    // 0.87 s in all: repeats at 0.40, 0.55, 0.70 and 0.85.
    Hold(0.45f);
    EXPECT_EQ(presses, 4) << "then one every 0.15 s";
    Release({0, 0});
    EXPECT_EQ(presses, 4);
    Hold(1.0f);
    EXPECT_EQ(presses, 4) << "nothing once released";
}

TEST_F(HoldRepeatTest, RepeatsStopWhileTheButtonIsNotInteractable) {
    Press({0, 0});
    Hold(0.45f);
    ASSERT_EQ(presses, 1);
    button->SetInteractable(false);  // the upgrade is no longer affordable
    Hold(1.02f);
    EXPECT_EQ(presses, 1);
    button->SetInteractable(true);
    Hold(0.16f);
    // The intervals from 0.55 to 1.45 s passed while the button was off. They are not made up for;
    // only one new repeat comes.
    EXPECT_EQ(presses, 2) << "affordable again while still held";
}

TEST_F(HoldRepeatTest, DraggingAwayEndsTheHold) {
    Press({0, 0});
    Hold(0.2f);
    MoveTo({0, 300});
    Hold(1.0f);
    Release({0, 300});
    EXPECT_EQ(presses, 0) << "released off the button: no click, and no repeats";
}

}  // namespace
}  // namespace engine
