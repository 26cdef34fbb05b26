/*
 * Starts a rewarded advert if one is ready; otherwise shows a refusal toast and returns false
 * without running either callback, so callers must check the result.
 */
#include "game/features/RewardAd.h"

#include "game/ads/AdManager.h"
#include "game/features/FeatureViews.h"

namespace game {

bool RewardAd::Show(std::string_view placement, std::function<void()> onRewarded,
                    std::function<void()> onFailed) {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        FeatureViews::Current().ShowTip("请等待", {}, ToastTone::Refusal);
        return false;
    }
    ads.ShowRewardAD(placement, std::move(onRewarded), std::move(onFailed));
    return true;
}

}  // namespace game
