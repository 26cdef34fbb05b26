#pragma once
// The advert back end behind AdManager. A desktop build has no advert network, so a simulated
// source stands in: an advert is ready as the settings record says, "plays" for its length in
// real time (the screens show a placeholder meanwhile) and then raises its events on the main
// thread, from a routine.
#include "game/ads/AdEvent.h"
#include "game/ads/SDKBundleSettings.h"
#include "game/ads/SimulatedAdUnit.h"
#include "game/base/Singleton.h"

namespace game {

enum class AdFormat { Rewarded, Interstitial };

class AdsHandler : public Singleton<AdsHandler> {
public:
    // Readiness and advert lengths from the settings record.
    void Configure(const SDKBundleSettings& settings);
    // Loads the first adverts of both units.
    void StartUnits();

    bool IsRewardedReady() const { return rewarded_.IsLoaded(); }
    bool IsInterstitialReady() const { return interstitial_.IsLoaded(); }
    // Plays the loaded rewarded advert: after its length, OnRVRewardUserEvent then
    // OnRVCloseEvent. Without one loaded, OnRVFailedToShowEvent on the next frame.
    void ShowRewarded();
    // Plays the loaded interstitial: after its length, OnInterCloseEvent.
    void ShowInterstitial();
    // The game shows no banner; the desktop build has none.
    bool IsBannerReady() const { return false; }
    void ShowBanner() {}
    void HideBanner() {}

    AdEvent<> OnRVRewardUserEvent;
    AdEvent<> OnRVCloseEvent;
    AdEvent<> OnRVFailedToShowEvent;
    AdEvent<> OnInterCloseEvent;
    // For the screens' full-screen placeholder: an advert starts, lasting that many seconds.
    AdEvent<AdFormat, float> OnAdShowStartedEvent;

private:
    engine::Routine PlayRewarded(float seconds);
    engine::Routine PlayInterstitial(float seconds);
    engine::Routine FailRewarded();

    SimulatedAdUnit rewarded_{"rewarded"};
    SimulatedAdUnit interstitial_{"interstitial"};
    float rewardedSeconds_ = 3.0f;
    float interstitialSeconds_ = 2.0f;
};

}  // namespace game
