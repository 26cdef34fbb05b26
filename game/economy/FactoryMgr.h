#pragma once
// Owns every factory and floor, advances the factories of the current world each frame, runs
// the double-income bonus and keeps the grand total of income per second. The merge
// operations of the current factory are reached through it.
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/SendType.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"
#include "game/economy/FactoryInfo.h"
#include "game/refdata/records/RefMap.h"
#include "game/refdata/records/RefWorld.h"

namespace game {

class FactoryMgr : public Singleton<FactoryMgr> {
public:
    using FactoryMap = tsl::ordered_map<int, std::unique_ptr<FactoryInfo>>;

    static constexpr float MAX_DOUBLE_TIME = 300.0f;
    static constexpr std::string_view CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";
    static constexpr std::string_view CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";

    // Loads the current factory and world, builds every factory of the floor table and
    // registers the message handlers.
    void Init();
    // Production of the current world's factories and the double-income timer, once a frame.
    void Update();
    // Some floor that Update ticks produces, or the double-income timer runs: the frame loop
    // must tick at its normal rate, since a floor pays at most once a frame.
    bool IsEarning() const;
    void Clear() { ClearMsg(); }

    // The factory, or nullptr after logging "FactoryInfo is null: <id>".
    FactoryInfo* GetFacotryInfoFromID(int factoryID) const;
    bool IsCurrntChooseFactory(int factoryID) const { return m_curFactoryID == factoryID; }
    // Floors of the current factory that produce.
    int GetUnlcokFloorCount() const;
    void RefreshTotalPerSecondIncome();
    void RefreshProfit();
    // Whole seconds of double income left; 300 while it is off.
    int GetIncomeTime() const;
    // Key of the first world row reaching the factory, else of the last row; 0 without rows.
    int GetWorldID(int factoryID) const;
    const RefMap* GetMapFromID(int id) const { return RefMap::GetRef(id); }

    // --- Merging in the current factory ---
    FusionInfo* GetFusionInfo(int animalID) const;
    bool MergeCheck(const std::string& animalKey) const;
    double GetMergeCost() const;
    bool AnimalHasMergeCheck(const std::string& animalKey) const;
    bool AnimalUnlockCheck() const;
    void OnAnimalUnlock();
    void FloorUnlock(const std::string& animalKey, bool isAdUnlock);
    bool FloorSkinCheck(const std::string& animalKey) const;
    bool FloorUnlockCheck(const std::string& animalKey) const;
    bool AnimalMergeFinishCheck(const std::string& animalKey) const;
    bool FlyAnimalCheck() const;
    std::vector<FusionInfo*> GetUnlockFlyAnimal() const;

    int CurFactoryID() const { return m_curFactoryID; }
    int CurWorldID() const { return m_curWorldID; }
    const game::RefWorld* RefWorld() const { return m_refWorld; }
    const FactoryMap& FactoryDic() const { return factoryDic; }

    // Income per second of all factories of every world (boosts and double income left out).
    double FactorysPerSecondIncome = 0.0;
    bool DoubleIncome = false;

private:
    void InitMsg();
    void ClearMsg();
    FactoryInfo* CurrentFactory() const { return GetFacotryInfoFromID(m_curFactoryID); }

    void OnSaveGame(const Payload& payload);
    void OnOfflineTimeGain(const Payload& payload);
    void OnCEOUpgrade(const Payload& payload);
    void OnProfitChange(const Payload& payload);
    void OnTrySetTotalSecondIncome(const Payload& payload);
    void OnDoubleIncomeOpen(const Payload& payload);

    int m_curFactoryID = 1;
    int m_curWorldID = 100;
    const game::RefWorld* m_refWorld = nullptr;
    FactoryMap factoryDic;
    float incomeTime = 0.0f;
    Subscriptions subs_;
};

}  // namespace game
