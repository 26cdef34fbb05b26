#pragma once
// The game's side of adverts: rewarded adverts with their success handler, interstitials
// paced by a start-up grace period and a regular interval, not-loaded reports throttled to
// one per 5 s, and the lifetime advert counters with their milestone reports.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ads/AdEvent.h"
#include "game/ads/WaitLogEvent.h"
#include "game/base/SingletonComponent.h"

namespace game {

class AdManager : public SingletonComponent<AdManager> {
public:
    using CallBack = std::function<void()>;

    static constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";
    static constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
    static constexpr std::string_view IS_FIRST_OPEN_KEY = "AD_IS_FIRST_OPEN";
    static constexpr std::string_view REMOVE_AD_KEY = "REMOVE_NO_KEY";

    // Called once by the back end when consent is settled: counters, the grace period, the
    // back end's events, then the advert units.
    void Init();

    bool IsRewardADReady() const;
    // Shows a rewarded advert when one is loaded; `doneCallBack` runs 0.1 s after it paid out.
    void ShowRewardAD(std::string_view _adName, CallBack doneCallBack,
                      CallBack failedCallBack = nullptr);
    bool IsInterstitialADReady() const;
    // Shows an interstitial if the pacing allows it and one is loaded.
    void ShowInterstitialAD();
    // The regular interval starts again from 0.
    void ResetInterTime();
    void RemoveAds();
    bool IsBannerADReady() const;
    void ShowBannerAD();
    void HideBannerAD();

    // The back end's events.
    void OnRVRewardUser();
    void OnRVFailedToShow();
    void OnRVClose();
    void OnInterClose();

    int RewardAdCount() const { return m_rewardAdCount; }
    void SetRewardAdCount(int count);
    int InterstitialAdCount() const { return m_intertitialAdCount; }
    void SetInterstitialAdCount(int count);
    bool IsFirstOpen() const { return m_isFirstOpen; }
    void SetIsFirstOpen(bool isFirstOpen);
    bool IsRemoveAD() const { return m_isRemoveAD; }
    void SetIsRemoveAD(bool isRemoveAD);

    float curInterTime = 0.0f;
    std::optional<std::string> AdName;
    bool isReadyInterTime = false;
    CallBack rewardDoneCallBack;
    CallBack rewardFailedCallBack;
    const engine::WaitSeconds delayRewardTime{0.1f};
    WaitLogEvent interLogEvent{RequestType::Inter};
    WaitLogEvent rewardLogEvent{RequestType::Reward};
    const std::vector<int> adCountList{1, 5, 10, 15, 20};
    bool IsPlayingAD = false;
    float interIntervalTime = 0.0f;
    float cutdownOpenTime = 0.0f;

protected:
    // Interstitial pacing, every frame.
    void Update() override;
    bool SaysWhenDue() const override { return true; }

private:
    engine::Routine CoDeleyRewardDone();
    // App event "ad_<name>_Count_<count>" at the milestone counts.
    void LogAdCount(std::string_view name, int count) const;

    int m_rewardAdCount = 0;
    int m_intertitialAdCount = 0;
    bool m_isFirstOpen = false;
    bool m_isRemoveAD = false;
    std::vector<AdSubscription> backEndEvents_;
};

}  // namespace game
