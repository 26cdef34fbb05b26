/*
 * Checks when AdManager lets adverts run, what it counts and saves, and which events it reports. A
 * test sets up the back end through Start, then moves time on with Frame and Frames: AdsHandler
 * finishes its advert after a set length, and AdManager reacts by counting, paying out and
 * restarting its interstitial clock. The results are read from its fields, from LocalSave and from
 * the lines in AnalyticsSink. These are shared instances, so each test begins with FreshStart,
 * while Restart stands for a new session that keeps the saved values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/AnalyticsSink.h"
#include "game/ads/SDKBundle.h"
#include "game/base/LocalSave.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::AdManager;
using game::AdReadiness;
using game::AnalyticsSink;
using game::LocalSave;
using game::SDKBundleSettings;
using modifiers_test::Frame;
using modifiers_test::Frames;
using Events = std::vector<std::string>;

namespace {

constexpr AdReadiness kNever{AdReadiness::Mode::Never, 0.0f};

class AdManagerTest : public testing::Test {
protected:
    void SetUp() override { modifiers_test::FreshStart(); }

    // The back end with these settings, then the facade's Init, as at start-up.
    static AdManager& Start(const SDKBundleSettings& settings = {}) {
        game::SDKBundle::SetSettings(settings);
        game::AdsHandler::Instance().Configure(settings);
        AnalyticsSink::Instance().SetEventReportEnabled(settings.enableEventReport);
        AdManager::Instance().Init();
        return AdManager::Instance();
    }
    // The events reported since the last call, by name, app events marked "app ".
    static Events NewEvents() {
        const auto& lines = AnalyticsSink::Instance().Lines();
        Events events;
        for (std::size_t i = seen; i < lines.size(); ++i) {
            auto line = nlohmann::json::parse(lines[i]);
            events.push_back((line["kind"] == "app" ? "app " : "") +
                             line["event"].get<std::string>());
        }
        seen = lines.size();
        return events;
    }
    // Lets the grace period of a later start (60 s) run out.
    static AdManager& StartPastTheGracePeriod(const SDKBundleSettings& settings = {}) {
        // -1 marks the first start as over, which gives the 60 s wait instead of 180 s; 120 frames
        // of 0.5 s use it up. The NewEvents call drops what was reported on the way.
        LocalSave::SetInt("AD_IS_FIRST_OPEN", -1);
        AdManager& ads = Start(settings);
        Frames(120, 0.5f);
        NewEvents();
        return ads;
    }

    // Static, so it outlasts a test and may be larger than the next test's list. NewEvents sets it
    // to the current size even when there is nothing to return, so a test must call it once before
    // its results count, as StartPastTheGracePeriod does.
    static inline std::size_t seen = 0;
};

TEST_F(AdManagerTest, TheFirstStartWaitsThreeMinutesAndEveryLaterStartOne) {
    AdManager& ads = Start();
    EXPECT_EQ(ads.cutdownOpenTime, 180.0f);
    EXPECT_EQ(LocalSave::GetInt("AD_IS_FIRST_OPEN", 0), -1);
    EXPECT_FALSE(ads.IsFirstOpen());
    // 359 x 0.5 s = 179.5 s, one frame short of the 180 s.
    Frames(359, 0.5f);
    engine::Log::StartCapture();
    ads.ShowInterstitialAD();
    EXPECT_TRUE(engine::Log::CapturedContains("【Skip Inter! CutDown Open Time"));
    EXPECT_EQ(ads.InterstitialAdCount(), 0);
    Frame(0.5f);  // the grace period ends and the first interstitial is allowed at once
    EXPECT_TRUE(ads.isReadyInterTime);
    EXPECT_EQ(ads.interIntervalTime, 15.0f);

    // The saved -1 survives the restart, so this session counts as a later start.
    modifiers_test::Restart();
    AdManager& later = Start();
    EXPECT_EQ(later.cutdownOpenTime, 60.0f);
    EXPECT_EQ(later.curInterTime, 60.0f);
}

TEST_F(AdManagerTest, AfterAnInterstitialTheNextWaitsTheRegularInterval) {
    AdManager& ads = StartPastTheGracePeriod();
    ads.ShowInterstitialAD();
    EXPECT_EQ(ads.InterstitialAdCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT", 0), 1);
    EXPECT_TRUE(ads.IsPlayingAD);
    EXPECT_EQ(NewEvents(), (Events{"app ad_Interstitial_Count_1"}));

    engine::Log::StartCapture();
    ads.ShowInterstitialAD();
    EXPECT_TRUE(engine::Log::CapturedContains("【Skip Inter! IsRemoveAD_False:InterTime_False"));
    EXPECT_EQ(ads.InterstitialAdCount(), 1);

    Frames(4, 0.5f);  // the advert closes after its 2 s: the interval starts again
    EXPECT_FALSE(ads.IsPlayingAD);
    // 29 frames make 14.5 s and one more makes 15 s. Counted from the show instead of the close,
    // the 2 s of the advert would already have put it past 15.
    Frames(29, 0.5f);
    EXPECT_FALSE(ads.isReadyInterTime);
    Frame(0.5f);
    EXPECT_TRUE(ads.isReadyInterTime);
    ads.ShowInterstitialAD();
    EXPECT_EQ(ads.InterstitialAdCount(), 2);
}

TEST_F(AdManagerTest, ARewardedAdvertPaysOutAfterItsLengthAndItsHandlerRunsATenthLater) {
    AdManager& ads = StartPastTheGracePeriod();
    std::vector<std::pair<game::AdFormat, float>> started;
    const game::AdSubscription following =
        game::AdsHandler::Instance().OnAdShowStartedEvent.Subscribe(
            [&](game::AdFormat format, float seconds) { started.emplace_back(format, seconds); });
    int granted = 0;
    ASSERT_TRUE(ads.IsRewardADReady());
    ads.ShowRewardAD("fly", [&] { ++granted; });
    EXPECT_TRUE(ads.IsPlayingAD);
    EXPECT_EQ(ads.AdName, "fly");
    EXPECT_EQ(started,
              (std::vector<std::pair<game::AdFormat, float>>{{game::AdFormat::Rewarded, 3.0f}}));
    EXPECT_FALSE(ads.IsRewardADReady());  // the one advert is playing
    EXPECT_EQ(NewEvents(), (Events{"ad_fly_Reward_BtnClick", "ad_fly_Reward_Showed",
                                   "ad_aa_Reward_Showed:ad_fly_Reward_Showed"}));

    Frames(5, 0.5f);
    EXPECT_EQ(ads.RewardAdCount(), 0);
    Frame(0.5f);  // 3 s: paid out and closed
    EXPECT_EQ(ads.RewardAdCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT", 0), 1);
    EXPECT_FALSE(ads.IsPlayingAD);
    EXPECT_EQ(ads.AdName, std::nullopt);
    EXPECT_EQ(NewEvents(), (Events{"app ad_Reward_Count_1", "ad_fly_Reward_Done"}));
    // The payout alone leaves the interstitial allowed; it is the delayed handler step below that
    // starts its interval again.
    EXPECT_TRUE(ads.isReadyInterTime);

    // Two frames make 0.08 s and the third 0.12 s, past the 0.1 s wait.
    Frames(2, 0.04f);
    EXPECT_EQ(granted, 0);
    Frame(0.04f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(ads.isReadyInterTime);  // the next interstitial waits a full interval
    EXPECT_EQ(ads.curInterTime, 0.0f);
    EXPECT_TRUE(ads.IsRewardADReady());
    Frames(10, 1.0f);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdManagerTest, AHandlerThatAsksForTheNextAdvertKeepsItsOwnHandler) {
    AdManager& ads = StartPastTheGracePeriod();
    int rounds = 0;
    std::function<void()> again = [&] {
        // The second request is made while the first one's handler is still running, so clearing
        // the stored handler after that call would lose the new one.
        if (++rounds < 2) ads.ShowRewardAD("Spin", again);
    };
    ads.ShowRewardAD("Spin", again);
    // 10 s leave room for two rounds of 3 s plus the short wait before each handler.
    Frames(20, 0.5f);
    EXPECT_EQ(rounds, 2);
}

TEST_F(AdManagerTest, NotLoadedReportsAreSentAtMostOnceInFiveSeconds) {
    SDKBundleSettings settings;
    settings.rewardedReadiness = kNever;
    settings.interstitialReadiness = kNever;
    AdManager& ads = StartPastTheGracePeriod(settings);
    bool granted = false;
    ads.ShowRewardAD("Offline", [&] { granted = true; });
    EXPECT_EQ(NewEvents(), (Events{"ad_Offline_Reward_BtnClick", "ad_Total_Reward_Not_Load",
                                   "ad_Offline_Reward_Not_Load"}));
    // 4.9 s after the first report even the click event is held back; the 0.2 s below bring it to
    // 5.1 s and all three are sent again.
    Frame(4.9f);
    ads.ShowRewardAD("Offline", [&] { granted = true; });
    EXPECT_EQ(NewEvents(), Events{});
    Frame(0.2f);
    ads.ShowRewardAD("Spin", [&] { granted = true; });
    EXPECT_EQ(NewEvents(), (Events{"ad_Spin_Reward_BtnClick", "ad_Total_Reward_Not_Load",
                                   "ad_Spin_Reward_Not_Load"}));
    EXPECT_FALSE(ads.IsPlayingAD);
    Frames(10, 1.0f);
    EXPECT_FALSE(granted);

    // Interstitials: the request stays allowed and tries again, reported once in 5 s.
    ASSERT_TRUE(ads.isReadyInterTime);
    // Two requests in one frame give one report. A full 5.0 s later is enough for the next.
    ads.ShowInterstitialAD();
    ads.ShowInterstitialAD();
    EXPECT_EQ(NewEvents(), (Events{"ad_Total_Interstitial_Not_Load"}));
    EXPECT_TRUE(ads.isReadyInterTime);
    Frame(5.0f);
    ads.ShowInterstitialAD();
    EXPECT_EQ(NewEvents(), (Events{"ad_Total_Interstitial_Not_Load"}));
}

TEST_F(AdManagerTest, MilestoneCountsAreReportedAsAppEventsOnlyWhileReportingIsOn) {
    LocalSave::SetInt("PLAYER_AD_COUNT", 4);
    AdManager& ads = StartPastTheGracePeriod();
    EXPECT_EQ(ads.RewardAdCount(), 4);
    // Called directly, as if an advert had paid out: the saved 4 becomes 5 and then 6, and only
    // the 5 is reported.
    ads.OnRVRewardUser();
    ads.OnRVRewardUser();
    Events events = NewEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "app ad_Reward_Count_5"), 1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.starts_with("app "); }),
              1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT", 0), 6);

    // 7, 8 and 9 lead to no report, and 10 is set while reporting is off, so only the 15 shows up.
    for (int count : {7, 8, 9}) ads.SetRewardAdCount(count);
    AnalyticsSink::Instance().SetEventReportEnabled(false);
    ads.SetRewardAdCount(10);
    AnalyticsSink::Instance().SetEventReportEnabled(true);
    ads.SetInterstitialAdCount(15);
    EXPECT_EQ(NewEvents(), (Events{"app ad_Interstitial_Count_15"}));
}

TEST_F(AdManagerTest, RemovedAdsStopInterstitialsAndTheirClockButNotRewardedAdverts) {
    LocalSave::SetInt("AD_IS_FIRST_OPEN", -1);
    AdManager& ads = Start();
    engine::Log::StartCapture();
    ads.RemoveAds();
    EXPECT_TRUE(engine::Log::CapturedContains("【Remove Inter AD Success!"));
    EXPECT_EQ(LocalSave::GetInt("REMOVE_NO_KEY", 0), 1);
    // 200 s would be more than enough to end the 60 s wait if the clock ran.
    Frames(200, 1.0f);
    EXPECT_EQ(ads.cutdownOpenTime, 60.0f);  // the clock stands still
    EXPECT_FALSE(ads.isReadyInterTime);
    EXPECT_TRUE(ads.IsRewardADReady());

    modifiers_test::Restart();
    // The removal is read back from the save, and a request made after 100 s still shows nothing.
    AdManager& again = Start();
    EXPECT_TRUE(again.IsRemoveAD());
    Frames(100, 1.0f);
    again.ShowInterstitialAD();
    EXPECT_EQ(again.InterstitialAdCount(), 0);
}

TEST_F(AdManagerTest, WithoutTheGracePeriodAnInterstitialIsAllowedFromTheFirstTick) {
    SDKBundleSettings settings;
    settings.enableOpenIntervalTime = false;
    AdManager& ads = Start(settings);
    EXPECT_EQ(ads.cutdownOpenTime, 0.0f);
    EXPECT_EQ(ads.interIntervalTime, 15.0f);
    EXPECT_EQ(LocalSave::GetInt("AD_IS_FIRST_OPEN", 0), 1);  // still the first start
    Frame(1.0f / 60.0f);
    EXPECT_TRUE(ads.isReadyInterTime);
}

TEST_F(AdManagerTest, AFailedAdvertRunsTheFailureHandlerAndPaysNothing) {
    AdManager& ads = StartPastTheGracePeriod();
    bool granted = false, failed = false;
    ads.ShowRewardAD(
        "TipGift", [&] { granted = true; }, [&] { failed = true; });
    // Drops the click and show events so that the failure is the only one left to compare.
    NewEvents();
    // Takes the place of the back end's failure event. The handler is cleared once it has run, so
    // it cannot run again for a later advert.
    ads.OnRVFailedToShow();
    EXPECT_TRUE(failed);
    EXPECT_EQ(ads.rewardFailedCallBack, nullptr);
    EXPECT_EQ(NewEvents(), (Events{"ad_TipGift_Reward_FailedShow"}));
}

}  // namespace
