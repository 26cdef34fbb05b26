/*
 * Checks both outcomes of asking for a rewarded advert: a toast when none is loaded, and one run
 * of the reward callback when one is watched. StartAdverts brings up the advert managers with the
 * chosen readiness before RewardAd::Show is called.
 */
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/AnalyticsSink.h"
#include "game/ads/SDKBundle.h"
#include "game/features/RewardAd.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

namespace {

class RewardAdTest : public testing::Test {
protected:
    void SetUp() override { modifiers_test::FreshStart(); }

    static void StartAdverts(game::AdReadiness rewarded) {
        game::SDKBundleSettings settings;
        settings.rewardedReadiness = rewarded;
        game::SDKBundle::SetSettings(settings);
        game::AdsHandler::Instance().Configure(settings);
        game::AnalyticsSink::Instance().SetEventReportEnabled(false);
        game::AdManager::Instance().Init();
    }

    features_test::ViewCalls views;
    int rewarded = 0;
};

TEST_F(RewardAdTest, WithoutALoadedAdvertThePlayerIsAskedToWait) {
    StartAdverts({game::AdReadiness::Mode::Never, 0.0f});
    game::RewardAd::Show("fly", [this] { ++rewarded; });
    // Twenty frames of half a second give a late reward ten seconds to arrive, so a count of 0 is
    // not just a matter of checking too early.
    modifiers_test::Frames(20, 0.5f);
    EXPECT_EQ(views.calls, std::vector<std::string>{"Tip 请等待"});
    EXPECT_EQ(rewarded, 0);
}

TEST_F(RewardAdTest, AWatchedAdvertRunsTheRewardOnce) {
    StartAdverts({});
    game::RewardAd::Show("Spin", [this] { ++rewarded; });
    modifiers_test::Frames(20, 0.5f);
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(rewarded, 1);
}

}  // namespace
