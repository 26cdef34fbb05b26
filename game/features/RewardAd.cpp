#include "game/features/RewardAd.h"

#include "game/ads/AdManager.h"
#include "game/features/FeatureViews.h"

namespace game {

void RewardAd::Show(std::string_view placement, std::function<void()> onRewarded) {
    AdManager& ads = AdManager::Instance();
    if (ads.IsRewardADReady())
        ads.ShowRewardAD(placement, std::move(onRewarded));
    else
        FeatureViews::Current().ShowTip("请等待", {});
}

}  // namespace game
