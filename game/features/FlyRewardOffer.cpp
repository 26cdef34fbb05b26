/*
 * Draws one bonus, describes it for the flyer and the reward window, and later pays it out. Choose
 * fixes the type together with its cash amount or animal; the other methods only read that choice,
 * so it has to succeed first. Grant passes the effect on to the currency manager, the message
 * listeners or the animal itself.
 */
#include "game/features/FlyRewardOffer.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/base/Payload.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FusionInfo.h"

namespace game {

bool FlyRewardOffer::Choose() {
    FactoryMgr& factories = FactoryMgr::Instance();
    const double income = factories.FactorysPerSecondIncome;
    // Leaves before any field is touched, which is what keeps the earlier bonus intact.
    if (income <= 0.0) return false;

    // Coin is in the list from the start, so the draw below has at least one candidate.
    std::vector<FlyRewardType> candidates{FlyRewardType::Coin};
    if (!factories.DoubleIncome) candidates.push_back(FlyRewardType::DoubleIncome);
    if (factories.FlyAnimalCheck()) candidates.push_back(FlyRewardType::FreeAnimal);
    curRewardType = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];

    // Cleared first so that an animal from an earlier draw does not linger beside another bonus.
    fusionInfo = nullptr;
    if (curRewardType == FlyRewardType::FreeAnimal) {
        const std::vector<FusionInfo*> animals = factories.GetUnlockFlyAnimal();
        fusionInfo = animals[engine::Random::Range(0, static_cast<int>(animals.size()))];
    } else if (curRewardType == FlyRewardType::Coin) {
        // Fixed at the draw, not at the payout: an income of 20 per second gives 6000 even if
        // income changes before Grant.
        reward = income * COIN_SECONDS;
    }
    return true;
}

std::string FlyRewardOffer::ModelName() const {
    switch (curRewardType) {
        case FlyRewardType::DoubleIncome:
            return "Bonus_1";
        case FlyRewardType::FreeAnimal:
            return "Bonus_3";
        default:
            return "Bonus_2";
    }
}

std::string FlyRewardOffer::AnimalSprite() const {
    if (curRewardType != FlyRewardType::FreeAnimal || !fusionInfo) return "";
    return "animal/animal" + std::to_string(fusionInfo->refAnimal.AnimalID);
}

bool FlyRewardOffer::Offers(const FusionInfo* fusion) const {
    return curRewardType == FlyRewardType::FreeAnimal && fusion && fusionInfo == fusion;
}

void FlyRewardOffer::Grant(engine::Vec3 collectButton) const {
    switch (curRewardType) {
        case FlyRewardType::Coin:
            CurrencyMgr::Instance().AddCoin(reward);
            Send::SendMsg(SendType::ShowFlyCoin,
                          {Payload::Enum(CurrencyType::Cash), Payload::Vector(collectButton),
                           Payload::Int(10)});
            break;
        case FlyRewardType::DoubleIncome:
            Send::SendMsg(SendType::OnDoubleIncomeOpen);
            break;
        case FlyRewardType::FreeAnimal:
            // Unlocking an animal twice would count it twice for the missions and analytics.
            if (!fusionInfo || fusionInfo->IsUnlock()) {
                engine::Log::Warning("Fly reward animal is already unlocked");
                break;
            }
            // With true the price is not taken; OnUnlock still stores the flag and sends its own
            // messages before OnFreeUnlock follows.
            fusionInfo->OnUnlock(true);
            Send::SendMsg(SendType::OnFreeUnlock, {Payload::Ref<FusionInfo>(fusionInfo)});
            break;
        default:
            break;
    }
}

}  // namespace game
