#pragma once
// One animal of the catalogue in one factory: locked or available for merging, and its price.
#include <string>
#include <string_view>

#include "game/refdata/records/RefAnimal.h"

namespace game {

class FactoryInfo;

class FusionInfo {
public:
    static constexpr std::string_view UNLOCK = "UnLock";

    // Loads the animal's flag; animals 1 and 2 are always available. `factory` owns it.
    FusionInfo(FactoryInfo* factory, const RefAnimal& animal);
    FusionInfo(const FusionInfo&) = delete;
    FusionInfo& operator=(const FusionInfo&) = delete;

    bool IsUnlock() const { return m_Unlock; }
    // Stores the flag.
    void SetIsUnlock(bool unlock);
    void FreshCost();
    // Still locked and affordable.
    bool CanUnlock() const;
    // Makes the animal available; takes its price unless `isFree`. The caller checks CanUnlock.
    void OnUnlock(bool isFree);
    // "<factory>_animal<animal>_<tag>", for example 1_animal3_UnLock.
    std::string GetSaveKey(std::string_view tag) const;

    FactoryInfo* const factoryInfo;
    const RefAnimal refAnimal;
    double Cost = 0.0;
    bool isCanUnlock = false;  // the animal offered for purchase now

private:
    bool m_Unlock = false;
    const int baseCost = 10;
    const int baseCostMul = 1;
};

}  // namespace game
