/*
 * Decides when adverts may be shown, passes requests to AdsHandler and turns its events into
 * callbacks, counters and reports. Init restores the saved state and must run first, as it
 * subscribes to those events; Update then advances the interstitial clock. A rewarded request
 * parks its callbacks in members until the payout or failure event collects them. Removing adverts
 * stops interstitials here, while the rewarded and banner calls do not consult that flag.
 */
#include "game/ads/AdManager.h"

#include <algorithm>

#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/AnalyticsSink.h"
#include "game/ads/SDKBundle.h"
#include "game/base/LocalSave.h"

namespace game {
namespace {

void Report(const std::string& eventId) {
    AnalyticsSink::Instance().DesignEvent(eventId);
}

}  // namespace

void AdManager::Init() {
    engine::Scene::DontDestroyOnLoad(&gameObject());
    // The counters are assigned directly, since their setters would report a milestone again at
    // each start.
    m_rewardAdCount = LocalSave::GetInt(REWARD_AD_COUNT, 0);
    m_intertitialAdCount = LocalSave::GetInt(INTERSTITIAL_AD_COUNT, 0);
    SetIsRemoveAD(LocalSave::GetInt(REMOVE_AD_KEY, -1) == 1);
    SetIsFirstOpen(LocalSave::GetInt(IS_FIRST_OPEN_KEY, 1) == 1);

    if (SDKBundle::IsEnableOpenIntervalTime()) {
        // Read before the flag is cleared below, so the first-open length applies once.
        float grace = IsFirstOpen() ? SDKBundle::GetFirstOpenInterIntervalTime()
                                    : SDKBundle::GetOpenInterIntervalTime();
        interIntervalTime = grace;
        cutdownOpenTime = grace;
        SetIsFirstOpen(false);
        LocalSave::SaveAll();
    } else {
        interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    // Time spent in the grace period counts towards the regular interval: with 30 s of grace and a
    // 60 s interval, about 30 s remain afterwards. Without a grace period the first Update already
    // makes an interstitial ready.
    curInterTime = interIntervalTime;

    AdsHandler& backEnd = AdsHandler::Instance();
    // Dropping the old subscriptions keeps a repeated Init from handling each event twice. The
    // units start last, so events raised while they start find their listeners.
    backEndEvents_.clear();
    backEndEvents_.push_back(backEnd.OnInterCloseEvent.Subscribe([this] { OnInterClose(); }));
    backEndEvents_.push_back(backEnd.OnRVCloseEvent.Subscribe([this] { OnRVClose(); }));
    backEndEvents_.push_back(backEnd.OnRVRewardUserEvent.Subscribe([this] { OnRVRewardUser(); }));
    backEndEvents_.push_back(
        backEnd.OnRVFailedToShowEvent.Subscribe([this] { OnRVFailedToShow(); }));
    backEnd.StartUnits();
}

void AdManager::Update() {
    interLogEvent.Update();
    rewardLogEvent.Update();
    // Once ready, the clock stands still until an interstitial is shown or the interval is reset.
    if (m_isRemoveAD || isReadyInterTime) return;
    float delta = engine::Time::deltaTime();
    if (cutdownOpenTime > 0.0f) {
        cutdownOpenTime -= delta;
        if (cutdownOpenTime > 0.0f) {
            engine::FrameDemand::InGameSeconds(cutdownOpenTime);
            return;
        }
        // The frame that ends the grace period falls through, so its whole delta is added to the
        // regular clock, now measured against the regular interval.
        cutdownOpenTime = 0.0f;
        interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    curInterTime += delta;
    if (curInterTime >= interIntervalTime) {
        curInterTime = 0.0f;
        isReadyInterTime = true;
        return;
    }
    engine::FrameDemand::InGameSeconds(interIntervalTime - curInterTime);
}

bool AdManager::IsRewardADReady() const {
    return AdsHandler::Instance().IsRewardedReady();
}

bool AdManager::IsInterstitialADReady() const {
    return AdsHandler::Instance().IsInterstitialReady();
}

// With no advert loaded, both callbacks are dropped without being run, so a caller that must react
// checks IsRewardADReady first.
void AdManager::ShowRewardAD(std::string_view _adName, CallBack doneCallBack,
                             CallBack failedCallBack) {
    const std::string placement(_adName);
    if (rewardLogEvent.IsReadyLogEvent()) Report("ad_" + placement + "_Reward_BtnClick");
    if (IsRewardADReady()) {
        // The placement and callbacks are stored before ShowRewarded, so an event raised during
        // that call can already use them.
        AdName = placement;
        rewardDoneCallBack = std::move(doneCallBack);
        rewardFailedCallBack = std::move(failedCallBack);
        Report("ad_" + placement + "_Reward_Showed");
        Report("ad_aa_Reward_Showed:ad_" + placement + "_Reward_Showed");
        AdsHandler::Instance().ShowRewarded();
        IsPlayingAD = true;
    } else if (rewardLogEvent.IsReadyLogEvent()) {
        // This delay also silences the click report above until it has passed.
        rewardLogEvent.AddDelayTime();
        Report("ad_Total_Reward_Not_Load");
        Report("ad_" + placement + "_Reward_Not_Load");
    }
}

void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0.0f) {
        engine::Log::Info("【Skip Inter! CutDown Open Time");
        return;
    }
    if (m_isRemoveAD || !isReadyInterTime) {
        engine::Log::Info(engine::FormatComposite("【Skip Inter! IsRemoveAD_{0}:InterTime_{1}",
                                                  m_isRemoveAD, isReadyInterTime));
        return;
    }
    // If none is loaded the ready flag stays set, so a later call can show one without waiting out
    // another interval.
    if (IsInterstitialADReady()) {
        AdsHandler::Instance().ShowInterstitial();
        SetInterstitialAdCount(m_intertitialAdCount + 1);
        curInterTime = 0.0f;
        isReadyInterTime = false;
        IsPlayingAD = true;
    } else if (interLogEvent.IsReadyLogEvent()) {
        interLogEvent.AddDelayTime();
        Report("ad_Total_Interstitial_Not_Load");
    }
}

void AdManager::ResetInterTime() {
    curInterTime = 0.0f;
    isReadyInterTime = false;
}

void AdManager::RemoveAds() {
    SetIsRemoveAD(true);
    engine::Log::Info("【Remove Inter AD Success!");
}

bool AdManager::IsBannerADReady() const {
    return AdsHandler::Instance().IsBannerReady();
}
void AdManager::ShowBannerAD() {
    AdsHandler::Instance().ShowBanner();
}
void AdManager::HideBannerAD() {
    AdsHandler::Instance().HideBanner();
}

// The payout is counted and reported at once, ahead of the delayed callback. The placement name is
// cleared after its last use in the report.
void AdManager::OnRVRewardUser() {
    SetRewardAdCount(m_rewardAdCount + 1);
    Report("ad_" + AdName.value_or("") + "_Reward_Done");
    AdName.reset();
    StartRoutine(ENGINE_ROUTINE(CoDeleyRewardDone()));
}

engine::Routine AdManager::CoDeleyRewardDone() {
    co_await delayRewardTime;
    // Taken out before it runs, so a handler that asks for the next advert keeps its own.
    CallBack done = std::move(rewardDoneCallBack);
    rewardDoneCallBack = nullptr;
    if (done) done();
    // Comes after the callback, so a full interval must pass from here before the next
    // interstitial.
    ResetInterTime();
}

void AdManager::OnRVFailedToShow() {
    Report("ad_" + AdName.value_or("") + "_Reward_FailedShow");
    // Moved out first, so a callback that requests another advert can store a new failure handler
    // without losing it.
    CallBack failed = std::move(rewardFailedCallBack);
    rewardFailedCallBack = nullptr;
    if (failed) failed();
}

void AdManager::OnRVClose() {
    IsPlayingAD = false;
}

void AdManager::OnInterClose() {
    IsPlayingAD = false;
    // The clock has been running since the advert was shown; resetting it again measures the
    // interval from the close.
    curInterTime = 0.0f;
    isReadyInterTime = false;
}

void AdManager::SetRewardAdCount(int count) {
    LogAdCount("Reward", count);
    m_rewardAdCount = count;
    LocalSave::SetInt(REWARD_AD_COUNT, count);
}

void AdManager::SetInterstitialAdCount(int count) {
    LogAdCount("Interstitial", count);
    m_intertitialAdCount = count;
    LocalSave::SetInt(INTERSTITIAL_AD_COUNT, count);
}

void AdManager::SetIsFirstOpen(bool isFirstOpen) {
    m_isFirstOpen = isFirstOpen;
    // False is stored as -1, and Init treats only 1 as true; a missing key reads as 1 there,
    // meaning a first open.
    LocalSave::SetInt(IS_FIRST_OPEN_KEY, isFirstOpen ? 1 : -1);
}

void AdManager::SetIsRemoveAD(bool isRemoveAD) {
    m_isRemoveAD = isRemoveAD;
    LocalSave::SetInt(REMOVE_AD_KEY, isRemoveAD ? 1 : -1);
}

void AdManager::LogAdCount(std::string_view name, int count) const {
    AnalyticsSink& sink = AnalyticsSink::Instance();
    if (!sink.IsEventReportEnabled()) return;
    // Only exact matches report: a count of 10 sends "ad_Reward_Count_10" for rewarded adverts,
    // while 11 and anything above 20 send nothing.
    if (std::find(adCountList.begin(), adCountList.end(), count) == adCountList.end()) return;
    sink.AppEvent(engine::FormatComposite("ad_{0}_Count_{1}", name, count));
}

}  // namespace game
