// The real start-up, headless, on the shipped tables: the side features are started with the
// other managers and the tips are ticked with the frame once play has begun.
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "game/base/Send.h"
#include "game/features/GuideMgr.h"
#include "game/features/ShopMgr.h"
#include "game/features/SpinMgr.h"
#include "game/features/TipGiftInfo.h"
#include "game/features/TipMgr.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"
#include "tests/support/GameHarness.h"

using game::SendType;

namespace {

// Gift tips offered among the messages.
int Gifts(const modifiers_test::MessageLog& log) {
    int gifts = 0;
    for (const game::Payload& sent : log.Of(SendType::ShowTip))
        if (sent.GetRef<game::TipInfo>(0)->tipType == game::TipType::Gift) ++gifts;
    return gifts;
}

TEST(FeaturesRunTest, TheFeaturesStartWithTheGameAndTheTipsRunWithItsFrames) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    features_test::ViewCalls views;  // over the screens' own, installed at start-up

    EXPECT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::Merge));
    EXPECT_EQ(game::ShopMgr::Instance().GetTypeList(game::ItemType::TimeWarp).size(), 4u);
    EXPECT_EQ(game::ShopMgr::Instance().GetTypeList(game::ItemType::Boost).size(), 9u);
    EXPECT_EQ(game::SpinMgr::Instance().infoList.size(), 8u);
    EXPECT_EQ(game::TipMgr::Instance().tipGift.infoList.size(), 2u);
    EXPECT_EQ(game::TipMgr::Instance().tipGuide.infoList.size(), 6u);

    game::Send::SendMsg(SendType::ShowRate, {game::Payload::Int(1), game::Payload::Int(15)});
    EXPECT_EQ(views.calls, std::vector<std::string>{"RateWindow"});

    modifiers_test::MessageLog log({SendType::ShowTip});
    game.RunSeconds(129.0);
    EXPECT_EQ(Gifts(log), 0);
    game.RunSeconds(2.0);
    EXPECT_EQ(Gifts(log), 1);
}

TEST(FeaturesRunTest, TheTutorialStepSurvivesARestart) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    game::GuideMgr::Instance().FreshGuideState(game::GuideState::ShowClick);
    ASSERT_TRUE(game.Restart());
    EXPECT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::ShowClick));
}

}  // namespace
