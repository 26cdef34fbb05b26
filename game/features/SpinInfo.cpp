/*
 * Works out a slice's worth and its labels from its row at the moment of the call. GetReward and
 * GetValueText both go through GetRewardValue, so a cash label and the later payment agree only
 * while the income stays the same.
 */
#include "game/features/SpinInfo.h"

#include "engine/core/NumberFormat.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"

namespace game {

double SpinInfo::GetRewardValue() const {
    switch (refSpin.RewardType) {
        case RewardType::Coin:
            // With an income of 200 per second, a Value of 60 is worth 12000.
            return refSpin.Value * FactoryMgr::Instance().FactorysPerSecondIncome;
        case RewardType::Diamond:
            return refSpin.Value;
        default:
            // GetReward has no branch for this case, so the 1 is not credited anywhere.
            return 1.0;
    }
}

void SpinInfo::GetReward() const {
    if (refSpin.RewardType == RewardType::Coin)
        CurrencyMgr::Instance().AddCoin(GetRewardValue());
    else if (refSpin.RewardType == RewardType::Diamond)
        CurrencyMgr::Instance().AddDiamond(GetRewardValue());
}

std::optional<std::string> SpinInfo::GetIconStr() const {
    if (refSpin.RewardType == RewardType::Coin) return "coin_02a";
    if (refSpin.RewardType == RewardType::Diamond) return "diamond_11";
    return std::nullopt;
}

std::optional<std::string> SpinInfo::GetValueText() const {
    if (refSpin.RewardType == RewardType::Coin)
        return ToolMgr::Instance().ACNum(GetRewardValue(), false, 3);
    if (refSpin.RewardType == RewardType::Diamond) return engine::ToText(GetRewardValue());
    return std::nullopt;
}

}  // namespace game
