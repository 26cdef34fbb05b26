#pragma once
// One factory: its ten floors, its copy of the animal catalogue with the merge rules, a store
// of uncollected coins and its total income per second.
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/FloorInfo.h"
#include "game/economy/FusionInfo.h"
#include "game/refdata/records/RefFloor.h"

namespace game {

class FactoryInfo {
public:
    using FloorMap = tsl::ordered_map<int, std::unique_ptr<FloorInfo>>;
    using FusionMap = tsl::ordered_map<int, std::unique_ptr<FusionInfo>>;

    static constexpr int MAX_FLOOR_LEVEL = 25;
    static constexpr std::string_view MERGE_KEY = "MergeKey";

    // Builds the floors of `rows` in their order and one animal record per animal row.
    FactoryInfo(int _factoryID, const std::vector<RefFloor>& rows);
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    // Every floor's production for this frame, in floor order.
    void Update(float speedMul);

    double Coin() const { return m_coin; }
    // Rounds halves to even; announces the change for the current factory. Not stored here.
    void SetCoin(double coin);
    // Adds to the coin store with the boost multiplier.
    void AddCoin(double gain);
    // Credits the coin store with the income of `offTime` seconds away.
    void OffTimeGain(std::int64_t offTime);
    // Writes the coin store.
    void SaveData() const;

    void RefreshSecondIncome();
    void RefreshProfit();
    void RefreshFloorData();
    // The merge cost: the unlock cost of the first locked floor.
    void FreshCost();

    // The floor, or nullptr.
    FloorInfo* GetFloorInfoFromID(int floorID) const;
    // Floors below the top level, locked ones included.
    int GetCanUpgradeCount() const;
    bool IsCurrntChooseFactory() const;
    const FloorMap& FloorDic() const { return floorDic; }

    const std::string& MergeKey() const { return m_MergeKey; }
    void SetMergeKey(const std::string& mergeKey);

    // --- Merging (FactoryMerge.cpp) ---
    // A paid merge of this pair is possible now; with the empty key, any paid merge or purchase.
    bool CanMerge(const std::string& animalKey) const;
    // The pair was merged before, in either order.
    bool AnimalHasMergeCheck(const std::string& animalKey) const;
    // This exact key is in the merge record.
    bool AnimalMergeFinishCheck(const std::string& animalKey) const;
    // Opens the next locked floor with the pair, or gives the floor carrying it a skin.
    void FloorUnlock(std::string animalKey, bool isAdUnlock);
    // The floor carrying the pair already has its skin.
    bool FloorSkinCheck(const std::string& animalKey) const;
    // A floor ahead of the first locked floor carries exactly this key.
    bool FloorUnlockCheck(const std::string& animalKey) const;
    // Some animal can be bought now.
    bool AnimalUnlockCheck() const;
    // Offers the first locked animal for purchase.
    void FreshFusion();
    // The animal's record; the id must be one of the animal table.
    FusionInfo* GetFactoryInfo(int animalID) const;
    int GetFusionUnlockNum() const;
    int GetFloorUnlockNum() const;
    // One of the last four animals (the fly reward's) is still locked.
    bool FlyAnimalCheck() const;
    // The locked ones among the last four animals, the last animal first.
    std::vector<FusionInfo*> GetUnlockFlyAnimal() const;

    const int FactoryID;
    const int MAX_FLOOR_COUNT = 10;
    double FloorsPerSecondIncome = 0.0;
    FusionMap fusionDic;
    double cost = 0.0;

private:
    double m_coin = 0.0;
    std::string m_MergeKey;
    FloorMap floorDic;
};

}  // namespace game
