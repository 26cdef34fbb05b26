/*
 * Holds one animal's lock flag and price inside a factory and carries out its unlocking. The
 * constructor loads the flag, writes it back and computes the price. Unlocking sets the flag
 * first, then reports it, has the factory refresh, takes the gold, and tells the screens and
 * message listeners last.
 */
#include "game/economy/FusionInfo.h"

#include <cmath>

#include "game/ads/GameEvents.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/EconomyViews.h"
#include "game/economy/FactoryInfo.h"
#include "game/refdata/enums/MissionType.h"

namespace game {

FusionInfo::FusionInfo(FactoryInfo* factory, const RefAnimal& animal)
    : factoryInfo(factory), refAnimal(animal) {
    const int animalId = refAnimal.AnimalID;
    const std::string key = GetSaveKey(UNLOCK);
    // The first record of animal 1 marks the first run of this factory.
    if (animalId == 1 && !LocalSave::HasKey(key))
        GameEvents::TrackCustomEvent("AnimalUnlock", {"1"});
    // This writes the key even when it was missing, so the HasKey test has to come before it.
    SetIsUnlock(LocalSave::GetInt(key, animalId < 3 ? 1 : 0) == 1);
    if (animalId <= 2) SetIsUnlock(true);
    FreshCost();
}

void FusionInfo::SetIsUnlock(bool unlock) {
    m_Unlock = unlock;
    LocalSave::SetInt(GetSaveKey(UNLOCK), m_Unlock ? 1 : 0);
}

void FusionInfo::FreshCost() {
    const int animalId = refAnimal.AnimalID;
    // Each further animal multiplies the power by 100: animal 2 costs 1 * 7 = 7, animal 3 costs
    // 100 * 10 = 1000, animal 4 costs 10000 * 13 = 130000.
    Cost = std::pow(static_cast<double>(baseCost), 2 * animalId - 4) * baseCostMul *
           (animalId * 3.0f + 1.0f);
}

bool FusionInfo::CanUnlock() const {
    return !m_Unlock && CurrencyMgr::Instance().Gold() >= Cost;
}

void FusionInfo::OnUnlock(bool isFree) {
    const int animalId = refAnimal.AnimalID;
    // Set before the calls below, so whatever they run already finds the animal unlocked.
    SetIsUnlock(true);
    Send::SendMsg(SendType::MissionValueAdd,
                  {Payload::Enum(MissionType::UnlockFactory), Payload::Double(animalId),
                   Payload::Int(factoryInfo->FactoryID)});
    GameEvents::TrackCustomEvent("AnimalUnlock",
                                 {std::to_string(factoryInfo->GetFusionUnlockNum() - 1)});
    factoryInfo->FreshFusion();
    if (!isFree) CurrencyMgr::Instance().MinusCoin(Cost);
    Send::SendMsg(SendType::FreshFusion);
    EconomyViews::Current().ShowAnimalReveal(animalId);
    EconomyViews::Current().FusionUnlock(std::to_string(animalId));
    Send::SendMsg(SendType::OnFusionUnlock, {Payload::Ref<FusionInfo>(this)});
}

std::string FusionInfo::GetSaveKey(std::string_view tag) const {
    return SaveKeys::Animal(factoryInfo->FactoryID, refAnimal.AnimalID, tag);
}

}  // namespace game
