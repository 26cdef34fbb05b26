/*
 * Plays simulated adverts: a show call empties the unit, raises the start event, and leaves a
 * routine to wait out the length, raise the closing events and load the next advert. Configure has
 * to come before StartUnits, because loading goes by the readiness it hands to the units.
 */
#include "game/ads/AdsHandler.h"

#include "game/base/CoDelegator.h"

namespace game {

void AdsHandler::Configure(const SDKBundleSettings& settings) {
    rewarded_.Configure(settings.rewardedReadiness, settings.loadRetrySeconds);
    interstitial_.Configure(settings.interstitialReadiness, settings.loadRetrySeconds);
    rewardedSeconds_ = settings.rewardedSeconds;
    interstitialSeconds_ = settings.interstitialSeconds;
}

void AdsHandler::StartUnits() {
    rewarded_.Load();
    interstitial_.Load();
}

void AdsHandler::ShowRewarded() {
    if (!rewarded_.IsLoaded()) {
        // The failure goes through a routine, so the event is not raised inside the caller's own
        // call.
        CoDelegator::StartRoutine(ENGINE_ROUTINE(FailRewarded()));
        return;
    }
    rewarded_.Consume();
    OnAdShowStartedEvent.Raise(AdFormat::Rewarded, rewardedSeconds_);
    CoDelegator::StartRoutine(ENGINE_ROUTINE(PlayRewarded(rewardedSeconds_)));
}

void AdsHandler::ShowInterstitial() {
    // Nothing is raised here, so a caller waiting for the close event must check readiness first.
    if (!interstitial_.IsLoaded()) return;
    interstitial_.Consume();
    OnAdShowStartedEvent.Raise(AdFormat::Interstitial, interstitialSeconds_);
    CoDelegator::StartRoutine(ENGINE_ROUTINE(PlayInterstitial(interstitialSeconds_)));
}

engine::Routine AdsHandler::PlayRewarded(float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    OnRVRewardUserEvent.Raise();
    OnRVCloseEvent.Raise();
    rewarded_.Load();
}

engine::Routine AdsHandler::PlayInterstitial(float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    OnInterCloseEvent.Raise();
    interstitial_.Load();
}

engine::Routine AdsHandler::FailRewarded() {
    co_await engine::WaitFrame{};
    OnRVFailedToShowEvent.Raise();
}

}  // namespace game
