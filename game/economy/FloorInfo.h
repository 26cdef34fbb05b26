#pragma once
// One floor of a factory: locked until a merge opens it, then producing cash every cycle,
// bought up level by level to 25 and prestiged from there. Every stored field is written the
// moment it changes.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/economy/FloorState.h"
#include "game/refdata/records/RefFloor.h"

namespace game {

class FactoryInfo;
class FloorRowView;

class FloorInfo {
public:
    static constexpr float BASE_SPEED = 0.55f;  // speed of a level without a speed row
    static constexpr double BASE_GAIN = 10.0;
    static constexpr double BASE_LEVEL_GAIN = 7.0;
    static constexpr double INCOME_NORMAL_MUL = 1.0;
    static constexpr int STEP_MUL = 5;          // levels per step
    static constexpr int LAST_STEP_Level = 15;  // from here on a step spans ten levels
    static constexpr int MAX_FLOOR_COUNT = 10;

    static constexpr std::string_view FLOOR_LEVEL = "FLOOR_LEVEL";
    static constexpr std::string_view FLOOR_PRESTIGE_LEVEL = "FLOOR_PRESTIGE_LEVEL";
    static constexpr std::string_view FLOOR_UNLOCK_TIME = "FLOOR_UNLOCK_TIME";
    static constexpr std::string_view PARENT = "Parent";
    static constexpr std::string_view ANIMAL_KEY = "AnimalKey";
    static constexpr std::string_view SKIN_KEY = "SkinKey";

    // Loads the floor's stored state; `factoryInfo` owns the floor and outlives it.
    FloorInfo(game::FactoryInfo* factoryInfo, const game::RefFloor& refFloor);
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    // Production for one frame: at most one payment, the overshoot of a cycle is dropped.
    void Update(float speedMul);

    double GetPerSecondIncome() const;
    // What a second would earn at `level` and prestige `prestigeLv` with today's skills: the
    // rank window's before and after.
    double PerSecondIncomeAt(int level, int prestigeLv) const;
    double GetUpgradeCost() const { return GetUpgradeCostAt(m_level); }
    // The price of the level after `level` (what GetUpgradeCost asks once the floor is there).
    double GetUpgradeCostAt(int level) const;
    bool CanUpgrade() const;
    // Buys one level when affordable and the floor produces.
    bool TryUpgrade();
    bool IsMax() const;
    bool CanUnlock() const;

    float GetStepProgress() const;
    int GetShowStep() const;
    // The stars lit at `level`.
    static int ShowStepAt(int level);

    double GetUnlockCost() const;
    bool IsFreeCost() const;
    bool IsFreeFloor() const;
    // Opens the floor (paying the factory's merge cost unless by advert) or starts its countdown.
    bool TryUnlock(bool skipTime, bool _isAdUnlock);
    float GetUnlockTimeProgress() const;

    // Back to level 1 with earnings doubled for good. The caller checks the conditions.
    void PrestigeUpgrade();
    bool IsPrestigeMax() const;
    // 2^lv; 0 means the floor's own prestige level.
    double GetPrestigeProfit(int _lv) const;

    void SetSkinKey(const std::string& key);
    void SetIndex(const std::string& key) { SetAnimalKey(key); }

    void RefreshProfit() { RefreshData(); }
    void RefreshData();

    int GetProductID() const { return RefFloor.ProductID; }
    // Index 0 … 9 within the factory.
    int GetFloorIndex() const;
    // Position 1 … 10 within the factory.
    int GetFloorID() const;
    void GetFloorView(FloorRowView* view) { floorView = view; }

    int Level() const { return m_level; }
    void SetLevel(int level);
    int PrestigeLv() const { return m_prestigeLv; }
    void SetPrestigeLv(int prestigeLv);
    std::int64_t UnlockTime() const { return m_unlockTime; }
    void SetUnlockTime(std::int64_t unlockTime);
    const std::string& Parent() const { return m_Parent; }
    const std::string& AnimalKey() const { return m_AnimalKey; }
    void SetAnimalKey(const std::string& key);
    const std::string& SkinKey() const { return m_SkinKey; }

    float ProductMoveTime() const { return productTime; }
    double Gain() const { return gain; }
    float CurTime() const { return curTime; }

    const game::RefFloor RefFloor;
    game::FactoryInfo* const FactoryInfo;
    const game::FactoryType FactoryType;
    int CurStepLevel = 1;
    FloorState State = FloorState::Lock;
    float TotalUnlockTime = 0.0f;  // minutes
    bool IsAdUnlock = false;
    bool hasSkin = false;
    bool isOnSkin = false;  // the row shows the skin; toggled by the row, not stored
    FloorRowView* floorView = nullptr;

private:
    double GetGain() const;
    double GainAt(int level, double prestigeProfit) const;
    float ProductTimeAt(int level) const;
    float GetUnlockTime() const;
    void RefreshSpeed();
    void Pay();
    void UpgradeSuccess();
    bool IsCurrentFactory() const;
    std::string SaveKey(std::string_view tag) const;

    int m_level = 0;
    std::int64_t m_unlockTime = 0;
    int m_prestigeLv = 0;
    std::string m_Parent;
    std::string m_AnimalKey;
    std::string m_SkinKey;

    double gain = 0.0;
    float productTime = 0.0f;
    float curTime = 0.0f;
    double CurPrestigeProfit = 1.0;

    const float minuteToSecond = 60.0f;
    const int baseCost = 10;
    const int baseCostMul = 2;
    const float unlockMul = 0.5f;
};

}  // namespace game
