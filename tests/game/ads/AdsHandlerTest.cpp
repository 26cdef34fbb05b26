/*
 * Checks the back end that plays adverts on a timer: Configure and StartUnits load a rewarded and
 * an interstitial unit, a Show call starts the clock, and frames move it to the end, where the
 * events are raised and the next load is tried. The fixture subscribes to the handler's events and
 * writes each as a short string to one list, so the tests compare both what was raised and in
 * which order.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ads/AdsHandler.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::AdFormat;
using game::AdReadiness;
using game::AdsHandler;
using game::SDKBundleSettings;
using modifiers_test::Frame;
using modifiers_test::Frames;

namespace {

class AdsHandlerTest : public testing::Test {
protected:
    void SetUp() override {
        modifiers_test::FreshStart();
        AdsHandler& ads = AdsHandler::Instance();
        subscriptions.push_back(
            ads.OnRVRewardUserEvent.Subscribe([this] { events.push_back("reward"); }));
        subscriptions.push_back(
            ads.OnRVCloseEvent.Subscribe([this] { events.push_back("rewarded closed"); }));
        subscriptions.push_back(
            ads.OnRVFailedToShowEvent.Subscribe([this] { events.push_back("failed"); }));
        subscriptions.push_back(
            ads.OnInterCloseEvent.Subscribe([this] { events.push_back("interstitial closed"); }));
        subscriptions.push_back(
            ads.OnAdShowStartedEvent.Subscribe([this](AdFormat format, float seconds) {
                // Lengths are cut to whole seconds, so 4.0 reads as "rewarded 4 s".
                events.push_back((format == AdFormat::Rewarded ? "rewarded " : "interstitial ") +
                                 std::to_string(static_cast<int>(seconds)) + " s");
            }));
    }
    static AdsHandler& Start(const SDKBundleSettings& settings) {
        AdsHandler::Instance().Configure(settings);
        // The units load by the settings, so Configure has to come first.
        AdsHandler::Instance().StartUnits();
        return AdsHandler::Instance();
    }
    std::vector<std::string> events;
    // Declared after events and so destroyed before it: the listeners end while the list they
    // write to still exists.
    std::vector<game::AdSubscription> subscriptions;
};

TEST_F(AdsHandlerTest, AnAdvertPlaysForItsLengthThenRaisesItsEventsAndTheNextOneLoads) {
    SDKBundleSettings settings;
    settings.rewardedSeconds = 4.0f;
    settings.interstitialSeconds = 2.0f;
    AdsHandler& ads = Start(settings);
    ASSERT_TRUE(ads.IsRewardedReady());
    ads.ShowRewarded();
    EXPECT_FALSE(ads.IsRewardedReady());
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 4 s"}));
    // 3.5 s of the 4 s; the next half second ends the advert, with the reward raised before the
    // close.
    Frames(7, 0.5f);
    EXPECT_EQ(events.size(), 1u);
    Frame(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 4 s", "reward", "rewarded closed"}));
    EXPECT_TRUE(ads.IsRewardedReady());

    events.clear();
    ads.ShowInterstitial();
    Frames(4, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial 2 s", "interstitial closed"}));
    EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(AdsHandlerTest, AdvertsPlayInRealTimeWhateverTheTimeScale) {
    SDKBundleSettings settings;
    settings.rewardedSeconds = 1.0f;
    AdsHandler& ads = Start(settings);
    // With a scale of 0 scaled time stands still, so the advert can only end by real time.
    engine::Time::setTimeScale(0.0f);
    ads.ShowRewarded();
    Frames(2, 0.5f);
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(events.back(), "rewarded closed");
}

TEST_F(AdsHandlerTest, ShowingWithNothingLoadedFailsOnTheNextFrame) {
    SDKBundleSettings settings;
    settings.rewardedReadiness = {AdReadiness::Mode::Never, 0.0f};
    settings.interstitialReadiness = {AdReadiness::Mode::Never, 0.0f};
    AdsHandler& ads = Start(settings);
    EXPECT_FALSE(ads.IsRewardedReady());
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.ShowRewarded();
    ads.ShowInterstitial();
    // Nothing is raised inside the Show calls. The next frame brings one failure, for the rewarded
    // advert; the interstitial raises none of the events listened to here.
    EXPECT_TRUE(events.empty());
    Frame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    Frames(100, 1.0f);
    EXPECT_FALSE(ads.IsRewardedReady());
}

TEST_F(AdsHandlerTest, AFillRateUnitRetriesAFailedLoadAfterTheRetryTime) {
    SDKBundleSettings settings;
    settings.rewardedReadiness = {AdReadiness::Mode::FillRate, 0.5f};
    settings.interstitialReadiness = {AdReadiness::Mode::FillRate, 0.5f};
    settings.loadRetrySeconds = 10.0f;
    settings.rewardedSeconds = 1.0f;
    // Rewarded: 0.9 misses, 0.2 hits on the retry; interstitial: 0.1 hits at once.
    engine::Random::ScriptFloats({0.9f, 0.1f, 0.2f});
    AdsHandler& ads = Start(settings);
    EXPECT_FALSE(ads.IsRewardedReady());
    EXPECT_TRUE(ads.IsInterstitialReady());
    Frames(9, 1.0f);
    EXPECT_FALSE(ads.IsRewardedReady());
    Frame(1.0f);
    EXPECT_TRUE(ads.IsRewardedReady());

    engine::Random::ScriptFloats({0.7f});  // the load after the advert misses again
    ads.ShowRewarded();
    Frame(1.0f);
    EXPECT_EQ(events.back(), "rewarded closed");
    EXPECT_FALSE(ads.IsRewardedReady());
}

}  // namespace
