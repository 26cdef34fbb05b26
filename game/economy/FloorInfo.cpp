/*
 * Runs one floor from its stored state through unlocking, paid production, level purchases and
 * prestige. The constructor loads level, prestige and countdown and picks the state from them;
 * Update then counts frame time and pays once a cycle is full. TryUnlock and TryUpgrade both end
 * in UpgradeSuccess, which raises the level, recomputes gain and cycle time and sends the
 * messages. Gain, cycle time and the prestige factor are cached, so a change of level, prestige or
 * skills reaches production only after RefreshData.
 */
#include "game/economy/FloorInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "engine/core/Time.h"
#include "game/ads/GameEvents.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/EconomyViews.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/refdata/enums/MissionType.h"
#include "game/refdata/records/RefProduct.h"
#include "game/services/TimeMgr.h"

namespace game {
namespace {

float SkillAddition(CEOSkillType skill) {
    return CEOMgr::Instance().GetTypeAddition(skill);
}

}  // namespace

FloorInfo::FloorInfo(game::FactoryInfo* factoryInfo, const game::RefFloor& refFloor)
    : RefFloor(refFloor), FactoryInfo(factoryInfo), FactoryType(refFloor.FactoryType) {
    m_level =
        LocalSave::GetIntInRange(SaveKey(FLOOR_LEVEL), 0, 0, game::FactoryInfo::MAX_FLOOR_LEVEL);
    // Prestige is capped by the floor's position in its factory, the same limit IsPrestigeMax
    // tests: row 13 stands at position 3 and allows 3.
    m_prestigeLv = LocalSave::GetIntInRange(SaveKey(FLOOR_PRESTIGE_LEVEL), 0, 0, GetFloorID());
    // A damaged time reads as no countdown, without a log line. A countdown starts when it is
    // written, so one that starts later than now (or before the game existed) is logged and
    // starts now (or then) instead of keeping the floor shut.
    std::int64_t unlockTime = 0;
    if (!engine::TryParseInt64(LocalSave::GetString(SaveKey(FLOOR_UNLOCK_TIME), "0"), unlockTime))
        unlockTime = 0;
    m_unlockTime = LocalSave::CheckTime(SaveKey(FLOOR_UNLOCK_TIME), unlockTime,
                                        TimeMgr::GetTimeStamp(true), 0);
    m_Parent = LocalSave::GetString(SaveKey(PARENT), "");
    m_AnimalKey = LocalSave::GetString(SaveKey(ANIMAL_KEY), "");
    m_SkinKey = LocalSave::GetString(SaveKey(SKIN_KEY), "");

    // Level is tested first because a floor opened with skipTime during its countdown keeps the
    // stored start time; testing the time first would shut it again on the next load.
    if (m_level >= 1)
        State = FloorState::Unlock;
    else if (m_unlockTime >= 1)
        State = FloorState::WaitCutDown;
    else
        State = FloorState::Lock;
    hasSkin = !m_SkinKey.empty();
    CurStepLevel = m_level % STEP_MUL + 1;
    RefreshProfit();
}

void FloorInfo::Update(float speedMul) {
    if (State != FloorState::Unlock) return;
    curTime += engine::Time::deltaTime() * speedMul;
    if (curTime >= productTime) {
        curTime = 0.0f;
        Pay();
    }
}

void FloorInfo::Pay() {
    if (!FactoryInfo) {
        engine::Log::Error("Factory Info is null!");
        return;
    }
    float multiplier =
        BoostMgr::Instance().GetTotalMul() * (FactoryMgr::Instance().DoubleIncome ? 2.0f : 1.0f);
    CurrencyMgr::Instance().AddCoin(gain * multiplier);
    if (IsCurrentFactory())
        Send::SendMsg(SendType::FloorEarnCoin,
                      {Payload::Int(RefFloor.FloorID), Payload::Double(gain)});
}

double FloorInfo::GetPerSecondIncome() const {
    // A floor loaded at level 0 has no cycle time yet, as RefreshSpeed skips that level.
    if (productTime == 0.0f) return 0.0;
    return gain / productTime * INCOME_NORMAL_MUL;
}

double FloorInfo::PerSecondIncomeAt(int level, int prestigeLv) const {
    if (level < 1) return 0.0;
    // The power is taken here and not through GetPrestigeProfit, where 0 would mean the floor's
    // present prestige level instead of a factor of 1.
    return GainAt(level, std::pow(2.0, prestigeLv)) / ProductTimeAt(level) * INCOME_NORMAL_MUL;
}

// At equal GrindRate the price grows tenfold per floor row; it is linear in the level and doubles
// with each prestige. Row 1 with GrindRate 1, no skill and no prestige asks 10 * 3 * 2 * 1 = 60 at
// level 1 and 120 at level 2. From level 16 on the second price skill applies.
double FloorInfo::GetUpgradeCostAt(int level) const {
    double cost = std::pow(static_cast<double>(baseCost), RefFloor.FloorID);
    cost = cost * 3.0 * RefFloor.GrindRate;
    cost = cost * 2.0;
    cost = cost * level;
    float skill = SkillAddition(level <= LAST_STEP_Level ? CEOSkillType::UpgradePrice1
                                                         : CEOSkillType::UpgradePrice2);
    cost = cost * (skill + 1.0f);
    return CurPrestigeProfit * cost;
}

bool FloorInfo::CanUpgrade() const {
    return !IsMax() && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

bool FloorInfo::TryUpgrade() {
    // CanUpgrade does not look at the state, and at level 0 the price is 0, so without the state
    // test a locked floor would open here for nothing.
    if (!CanUpgrade() || State != FloorState::Unlock) return false;
    CurrencyMgr::Instance().MinusCoin(GetUpgradeCost());
    UpgradeSuccess();
    return true;
}

bool FloorInfo::IsMax() const {
    return m_level >= game::FactoryInfo::MAX_FLOOR_LEVEL;
}

bool FloorInfo::CanUnlock() const {
    return m_level < game::FactoryInfo::MAX_FLOOR_LEVEL;
}

float FloorInfo::GetStepProgress() const {
    // Past level 15 a step has ten levels: level 20 gives 0.5. Below that, level 7 gives (3 - 1) /
    // 5 = 0.4, and level 15 itself gives 0.
    if (m_level > LAST_STEP_Level) return static_cast<float>((m_level - LAST_STEP_Level) / 10.0);
    return static_cast<float>((CurStepLevel - 1) / 5.0);
}

int FloorInfo::GetShowStep() const {
    return ShowStepAt(m_level);
}

int FloorInfo::ShowStepAt(int level) {
    if (level <= LAST_STEP_Level) return level / STEP_MUL + 1;
    // Level 14 shows 3, levels 15 to 24 show 4 and level 25 shows 5; integer division holds the
    // value until a step is full.
    return (level - LAST_STEP_Level) / 10 + 4;
}

double FloorInfo::GetUnlockCost() const {
    if (IsFreeCost()) return 0.0;
    const game::RefFloor* previous = game::RefFloor::GetRef(RefFloor.FloorID - 1);
    if (!previous) return 0.0;
    // With a previous GrindRate of 1, row 2 costs 10^3 * 2 * 2 * 0.5 = 2000.
    return std::pow(static_cast<double>(baseCost), RefFloor.FloorID + 1) * baseCostMul *
           (2.0f * previous->GrindRate) * unlockMul;
}

bool FloorInfo::IsFreeCost() const {
    return RefFloor.FloorID == 1;
}

bool FloorInfo::IsFreeFloor() const {
    return RefFloor.FloorID % MAX_FLOOR_COUNT == 1;
}

// A false result has two meanings: the floor is open or at the top level and nothing happened, or
// its countdown has just begun, with the cost already taken unless it is an advert unlock. The
// balance is not checked here. The animal key has to be set before the call, as the reveal in
// UpgradeSuccess shows it.
bool FloorInfo::TryUnlock(bool skipTime, bool _isAdUnlock) {
    if (m_level >= game::FactoryInfo::MAX_FLOOR_LEVEL || State == FloorState::Unlock) return false;
    IsAdUnlock = _isAdUnlock;
    if (!_isAdUnlock && FactoryInfo) CurrencyMgr::Instance().MinusCoin(FactoryInfo->cost);
    if (TotalUnlockTime > 0.0f && !skipTime) {
        if (State == FloorState::Lock) {
            State = FloorState::WaitCutDown;
            SetUnlockTime(TimeMgr::GetTimeStamp(true));
            Send::SendMsg(SendType::RefreshFloorView);
            return false;
        }
        SetUnlockTime(0);
    }
    UpgradeSuccess();
    Send::SendMsg(SendType::FloorUnlock);
    EconomyViews::Current().RefreshFloorRow(RefFloor.FloorID, true);
    EconomyViews::Current().ReleaseUnusedAssets();
    return true;
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (m_unlockTime < 1) return 0.0f;
    float elapsed = static_cast<float>(TimeMgr::GetTimeStamp(true) - m_unlockTime);
    // TotalUnlockTime is in minutes and the elapsed time in seconds: 30 seconds into 2 minutes is
    // 30 / 120 = 0.25.
    double length = TotalUnlockTime * 60.0;
    if (length <= 0.0) return 1.0f;  // a countdown of no length is over at once
    return static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0));
}

void FloorInfo::PrestigeUpgrade() {
    // Prestige and level both change before RefreshData, which derives gain and cycle time from
    // them. Level 1 is set directly and not through UpgradeSuccess, so the opening messages and
    // the reveal are not repeated.
    SetPrestigeLv(m_prestigeLv + 1);
    SetLevel(1);
    RefreshData();
    if (FactoryInfo) FactoryInfo->RefreshSecondIncome();
    FactoryMgr::Instance().RefreshTotalPerSecondIncome();
    Send::SendMsg(SendType::FloorPrestigeUpgrade);
    GameEvents::Design("PrestigeUp:" + engine::FormatNumber(RefFloor.FloorID, "0000") + "_" +
                       engine::FormatNumber(m_prestigeLv, "000"));
}

bool FloorInfo::IsPrestigeMax() const {
    return m_prestigeLv >= GetFloorID();
}

double FloorInfo::GetPrestigeProfit(int _lv) const {
    return std::pow(2.0, _lv == 0 ? m_prestigeLv : _lv);
}

void FloorInfo::SetSkinKey(const std::string& key) {
    m_SkinKey = key;
    LocalSave::SetString(SaveKey(SKIN_KEY), m_SkinKey);
    EconomyViews::Current().ShowMergeReveal(m_SkinKey);
    Send::SendMsg(SendType::OnSkinUnlock, {Payload::Int(RefFloor.FloorID)});
    EconomyViews::Current().RefreshFloorRow(RefFloor.FloorID, false);
}

void FloorInfo::RefreshData() {
    CurPrestigeProfit = GetPrestigeProfit(0);
    RefreshSpeed();
    gain = GetGain();
    TotalUnlockTime = GetUnlockTime();
}

int FloorInfo::GetFloorIndex() const {
    return (RefFloor.FloorID - 1) % MAX_FLOOR_COUNT;
}

int FloorInfo::GetFloorID() const {
    int position = RefFloor.FloorID % MAX_FLOOR_COUNT;
    // Row 10 has remainder 0 and is position 10; row 11 is position 1 again.
    return position == 0 ? MAX_FLOOR_COUNT : position;
}

void FloorInfo::SetLevel(int level) {
    m_level = level;
    LocalSave::SetInt(SaveKey(FLOOR_LEVEL), m_level);
    CurStepLevel = m_level % STEP_MUL + 1;
}

void FloorInfo::SetPrestigeLv(int prestigeLv) {
    m_prestigeLv = prestigeLv;
    LocalSave::SetInt(SaveKey(FLOOR_PRESTIGE_LEVEL), m_prestigeLv);
}

void FloorInfo::SetUnlockTime(std::int64_t unlockTime) {
    m_unlockTime = unlockTime;
    LocalSave::SetLong(SaveKey(FLOOR_UNLOCK_TIME), m_unlockTime);
}

void FloorInfo::SetAnimalKey(const std::string& key) {
    m_AnimalKey = key;
    LocalSave::SetString(SaveKey(ANIMAL_KEY), m_AnimalKey);
}

double FloorInfo::GetGain() const {
    return GainAt(m_level, CurPrestigeProfit);
}

// Row 2 at level 3 with one prestige and no skill: 2 * 7 + 10 = 24, times 10 for the row, times 2,
// times the prestige factor 2 is 960. Level 0 earns nothing.
double FloorInfo::GainAt(int level, double prestigeProfit) const {
    double base = 0.0;
    if (level >= 1) {
        float levelGain = static_cast<float>((level - 1) * BASE_LEVEL_GAIN + BASE_GAIN);
        base = std::pow(10.0, RefFloor.FloorID - 1) * levelGain;
        base = base * (SkillAddition(CEOSkillType::Profits) + 1.0f);
        base = base * 2.0;
    }
    return prestigeProfit * base;
}

float FloorInfo::GetUnlockTime() const {
    CEOSkillType skill = RefFloor.FloorID % MAX_FLOOR_COUNT == 1 ? CEOSkillType::FactorTime
                                                                 : CEOSkillType::FloorTime;
    return RefFloor.UnlockTime * (1.0f + SkillAddition(skill));
}

void FloorInfo::RefreshSpeed() {
    if (m_level < 1) return;
    productTime = ProductTimeAt(m_level);
}

float FloorInfo::ProductTimeAt(int level) const {
    const RefProduct* product = RefProduct::GetRef(level);
    float speed = product ? product->Speed : BASE_SPEED;
    // A higher speed shortens the cycle: speed 2 takes 1 second, BASE_SPEED about 3.64.
    return 2.0f / speed;
}

// Shared end of opening a floor and buying a level. The level is stored and the cached values are
// refreshed before the factory and the listeners are told, so they read the new income.
void FloorInfo::UpgradeSuccess() {
    State = FloorState::Unlock;
    SetLevel(m_level + 1);
    RefreshData();
    if (FactoryInfo) FactoryInfo->RefreshSecondIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    if (IsCurrentFactory())
        Send::SendMsg(SendType::FloorUpgrade,
                      {Payload::Int(RefFloor.Factory), Payload::Int(RefFloor.FloorID)});

    // A purchase needs an open floor, at level 1 or more, and so ends at 2 or higher; level 1 here
    // means the floor has just opened.
    if (m_level == 1) {
        const int factoryId = FactoryInfo ? FactoryInfo->FactoryID : RefFloor.Factory;
        Send::SendMsg(SendType::UnlockFloorSuccess,
                      {Payload::Int(RefFloor.FloorID), Payload::Enum(State)});
        EconomyViews::Current().ShowMergeReveal(m_AnimalKey);
        Send::SendMsg(SendType::MissionValueAdd,
                      {Payload::Enum(MissionType::ReachFloorAny), Payload::Double(RefFloor.FloorID),
                       Payload::Int(0)});
        Send::SendMsg(SendType::MissionValueAdd,
                      {Payload::Enum(MissionType::ReachFloor), Payload::Double(GetFloorID()),
                       Payload::Int(factoryId)});
        GameEvents::TrackCustomEvent("AnimalMerge", {std::to_string(RefFloor.FloorID)});
    }

    // The rating prompt is offered on the first factory until its second floor opens.
    if (FactoryInfo && FactoryInfo->FactoryID == 1 && m_prestigeLv <= 0) {
        const FloorInfo* second = FactoryInfo->GetFloorInfoFromID(2);
        if (second && second->Level() <= 0)
            Send::SendMsg(SendType::ShowRate,
                          {Payload::Int(RefFloor.FloorID), Payload::Int(m_level)});
    }
}

bool FloorInfo::IsCurrentFactory() const {
    return FactoryInfo && FactoryInfo->IsCurrntChooseFactory();
}

std::string FloorInfo::SaveKey(std::string_view tag) const {
    return SaveKeys::Floor(tag, RefFloor.FloorID, RefFloor.Factory);
}

}  // namespace game
