/*
 * Drives one rewarded advert from the ad manager's request to its payout, with the card window
 * standing in front of the game. The reward callback records the card's state at the moment it
 * runs, which is how the test proves that closing comes before paying. In between, the settings
 * button and the Esc key are tried against the open card.
 */
#include <gtest/gtest.h>

#include "engine/host/Keys.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/screens/AdCardWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/SettingsWindow.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(AdCard, ARewardedAdvertCoversTheScreenCountsDownAndPaysAfterItCloses) {
    testsupport::HeadlessGame game;
    // The desktop program puts the card over its adverts (Boot); the harness does it here.
    game::AdCardWindow::FollowAdverts(game::AdsHandler::Instance());
    ASSERT_TRUE(game.RunUntilMain());
    game.RunFrames(5);
    int paid = 0;
    // Starts as true so that a callback that never runs also fails the order check at the end.
    bool cardOpenWhenPaid = true;
    game::AdManager::Instance().ShowRewardAD("test", [&] {
        ++paid;
        cardOpenWhenPaid = game::AdCardWindow::Instance()->hasOpen;
    });
    game.RunFrames(2);
    game::AdCardWindow& card = *game::AdCardWindow::Instance();
    ASSERT_TRUE(card.hasOpen);
    EXPECT_EQ(card.txtCountdown->text(), "3 秒后结束") << "the length from the settings record";

    // Nothing behind it can be pressed, by pointer or keyboard.
    engine::GameObject* gear = game::MainWindow::Instance()->gameObject().Find("Root/btnSettings");
    ASSERT_NE(gear, nullptr);
    const engine::UiActionResult behind = engine::EventSystem::Click(*gear);
    ASSERT_FALSE(behind);
    EXPECT_EQ(behind.error().reason, engine::UiMiss::Reason::Blocked);
    engine::Keys::Queue({engine::Key::Escape});
    game.RunSeconds(1.1);
    EXPECT_TRUE(card.hasOpen) << "Esc does not end an advert";
    EXPECT_FALSE(game::SettingsWindow::Instance()->hasOpen);
    // About 1.1 s of the 3 s have gone and 1.9 s are left, so the label rounds up.
    EXPECT_EQ(card.txtCountdown->text(), "2 秒后结束");
    EXPECT_EQ(paid, 0);

    // Brings the total to some 3.6 s, past the 3 s length.
    game.RunSeconds(2.5);
    EXPECT_FALSE(card.hasOpen) << "it closes itself";
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(cardOpenWhenPaid) << "the reward comes after the card";
    EXPECT_TRUE(engine::EventSystem::Click(*gear)) << "the screen takes clicks again";
}

}  // namespace
