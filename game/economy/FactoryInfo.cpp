/*
 * Runs one factory's floors and its store of uncollected coins. The constructor loads the saved
 * coins and merge key, builds floors and then animals, and derives income and merge cost from
 * them. Afterwards Update drives production, and the Refresh methods recompute what depends on the
 * floors. Coin changes stay in memory until SaveData, whereas SetMergeKey writes to the store at
 * once.
 */
#include "game/economy/FactoryInfo.h"

#include <cmath>

#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/refdata/records/RefAnimal.h"

namespace game {

FactoryInfo::FactoryInfo(int _factoryID, const std::vector<RefFloor>& rows)
    : FactoryID(_factoryID) {
    m_coin = LocalSave::GetAmount(SaveKeys::FactoryCoin(FactoryID), "0");
    m_MergeKey = LocalSave::GetString(MERGE_KEY, ",");
    // The map keeps insertion order, so the order of the rows decides which locked floor FreshCost
    // meets first. For a repeated FloorID, emplace keeps the first floor.
    for (const RefFloor& row : rows)
        floorDic.emplace(row.FloorID, std::make_unique<FloorInfo>(this, row));
    RefreshSecondIncome();
    for (const auto& [itemId, animal] : RefAnimal::cacheMap)
        fusionDic.emplace(animal.AnimalID, std::make_unique<FusionInfo>(this, animal));
    FreshFusion();
    FreshCost();
}

void FactoryInfo::Update(float speedMul) {
    for (const auto& [floorId, floor] : floorDic) floor->Update(speedMul);
}

void FactoryInfo::SetCoin(double coin) {
    m_coin = std::nearbyint(coin);  // halves to the even neighbour
    if (IsCurrntChooseFactory())
        Send::SendMsg(SendType::FactoryCoinChange, {Payload::Int(FactoryID)});
}

void FactoryInfo::AddCoin(double gain) {
    SetCoin(m_coin + static_cast<double>(BoostMgr::Instance().GetTotalMul()) * gain);
}

void FactoryInfo::OffTimeGain(std::int64_t offTime) {
    // Zero or negative time away, as after the clock was set back, earns nothing.
    if (offTime <= 0 || FloorsPerSecondIncome <= 0.0) return;
    const OfflineMgr& offline = OfflineMgr::Instance();
    double reward = offline.CountBoostReward(FloorsPerSecondIncome, offTime);
    // AddCoin applies the boost multiplier on top: a reward of 100 with an offline multiplier of 2
    // and a boost of 3 adds 600.
    AddCoin(reward * offline.GetOffTimeRewardMul());
}

void FactoryInfo::SaveData() const {
    LocalSave::SetDouble(SaveKeys::FactoryCoin(FactoryID), m_coin);
}

void FactoryInfo::RefreshSecondIncome() {
    // Summed afresh from zero, so repeated calls do not pile up.
    FloorsPerSecondIncome = 0.0;
    for (const auto& [floorId, floor] : floorDic)
        if (floor->Level() > 0) FloorsPerSecondIncome += floor->GetPerSecondIncome();
}

void FactoryInfo::RefreshProfit() {
    for (const auto& [floorId, floor] : floorDic) floor->RefreshProfit();
}

void FactoryInfo::RefreshFloorData() {
    for (const auto& [floorId, floor] : floorDic) floor->RefreshData();
}

void FactoryInfo::FreshCost() {
    // With no locked floor left, cost keeps its previous value.
    for (const auto& [floorId, floor] : floorDic) {
        if (floor->State == FloorState::Lock) {
            cost = floor->GetUnlockCost();
            return;
        }
    }
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
    auto found = floorDic.find(floorID);
    return found == floorDic.end() ? nullptr : found->second.get();
}

int FactoryInfo::GetCanUpgradeCount() const {
    int count = 0;
    for (const auto& [floorId, floor] : floorDic)
        if (floor->Level() < MAX_FLOOR_LEVEL) ++count;
    return count;
}

bool FactoryInfo::IsCurrntChooseFactory() const {
    return FactoryMgr::Instance().CurFactoryID() == FactoryID;
}

void FactoryInfo::SetMergeKey(const std::string& mergeKey) {
    m_MergeKey = mergeKey;
    LocalSave::SetString(MERGE_KEY, m_MergeKey);
}

}  // namespace game
