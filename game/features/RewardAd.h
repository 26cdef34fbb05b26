#pragma once
// The rewarded-advert button of every bonus: the advert when one is loaded, the toast
// "请等待" otherwise. `onRewarded` runs once the advert has paid out; a failed advert runs
// `onFailed` when given, else nothing, so the window stays as it was.
#include <functional>
#include <string_view>

namespace game {

class RewardAd {
public:
    // True when the advert started playing.
    static bool Show(std::string_view placement, std::function<void()> onRewarded,
                     std::function<void()> onFailed = {});
};

}  // namespace game
