#pragma once
// The rewarded-advert button of every bonus: the advert when one is loaded, the toast
// "请等待" otherwise. `onRewarded` runs once the advert has paid out; a failed advert runs
// nothing, so the window stays as it was.
#include <functional>
#include <string_view>

namespace game {

class RewardAd {
public:
    static void Show(std::string_view placement, std::function<void()> onRewarded);
};

}  // namespace game
