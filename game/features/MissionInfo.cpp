/*
 * Keeps one mission slot in step with the store. With missionData set, target, reward and type
 * come from the table row and progress from a counter; without it, all four come from the slot's
 * own keys. The setters write memory and store together, while RefreshData only reads. Collecting
 * empties the slot before the manager is asked to refill it.
 */
#include "game/features/MissionInfo.h"

#include <cmath>

#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/features/MissionMgr.h"

namespace game {
namespace {

// Every stored mission number is whole, halves going to the even neighbour.
double Whole(double value) {
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

}  // namespace

MissionInfo::MissionInfo(int index) : MissionIndex(index) {
    m_dataID = LocalSave::GetInt(SaveKeys::PrefixId(MISSION_DATA_ID_KEY, index), 0);
    missionData = MissionMgr::Instance().GetMissionData(m_dataID);
    RefreshData();
}

void MissionInfo::SetDataID(int id) {
    m_dataID = id;
    LocalSave::SetInt(SaveKeys::PrefixId(MISSION_DATA_ID_KEY, MissionIndex), id);
}

void MissionInfo::SetCurValue(double value) {
    m_curValue = Whole(value);
    LocalSave::SetDouble(SaveKeys::PrefixId(MISSION_CUR_KEY, MissionIndex), m_curValue);
}

void MissionInfo::SetTargetValue(double value) {
    m_targetValue = Whole(value);
    LocalSave::SetDouble(SaveKeys::PrefixId(MISSION_TARGET_KEY, MissionIndex), m_targetValue);
}

void MissionInfo::SetReward(int reward) {
    m_reward = reward;
    LocalSave::SetInt(SaveKeys::PrefixId(MISSION_REWARD_KEY, MissionIndex), reward);
}

void MissionInfo::SetMissionType(game::MissionType type) {
    m_missionType = type;
    LocalSave::SetInt(SaveKeys::PrefixId(MISSION_TYPE_KEY, MissionIndex), static_cast<int>(type));
}

void MissionInfo::RefreshData() {
    if (missionData) {
        const RefMission& row = missionData->refMission;
        m_targetValue = row.Condition;
        m_reward = row.RewardValue;
        m_missionType = row.MissionType;
        // The counter's key holds the type and factory id but no slot index, so progress does not
        // depend on which slot shows the mission.
        m_curValue =
            LocalSave::GetAmount(MissionMgr::CounterKey(row.MissionType, row.FactorId), "0");
        return;
    }
    m_targetValue = LocalSave::GetAmount(SaveKeys::PrefixId(MISSION_TARGET_KEY, MissionIndex), "0");
    m_reward = LocalSave::GetInt(SaveKeys::PrefixId(MISSION_REWARD_KEY, MissionIndex), 0);
    m_missionType = static_cast<game::MissionType>(
        LocalSave::GetInt(SaveKeys::PrefixId(MISSION_TYPE_KEY, MissionIndex), 0));
    m_curValue = LocalSave::GetAmount(SaveKeys::PrefixId(MISSION_CUR_KEY, MissionIndex), "0");
}

// Expects missionData to be null, as CompleteMission leaves it; otherwise the closing RefreshData
// would replace these values with the table row's.
void MissionInfo::SetData(game::MissionType type, double target, int reward) {
    SetMissionType(type);
    SetTargetValue(target);
    SetReward(reward);
    SetCurValue(0.0);
    RefreshData();
}

void MissionInfo::SetData(MissionData& data) {
    missionData = &data;
    SetDataID(data.refMission.MissionId);
    m_curValue = 0.0;
    RefreshData();
}

void MissionInfo::AddValue(double value) {
    if (missionData) {
        // The amount is ignored here, because a table mission's progress lives in its counter, not
        // in the slot.
        RefreshData();
        return;
    }
    SetCurValue(m_curValue + value);
}

void MissionInfo::CompleteMission() {
    if (!CanComplete()) return;
    // A zero target makes CanComplete false, so a repeated call pays nothing.
    SetTargetValue(0.0);
    // Null releases the type, since the refill picks one that no slot holds.
    SetMissionType(MissionType::Null);
    if (missionData) missionData->Complete();
    missionData = nullptr;
    SetDataID(0);
    // The reward must be paid before SetReward clears it, and the slot emptied before
    // MissionComplete refills it. The message goes last, when the slot may already hold its next
    // mission.
    CurrencyMgr::Instance().AddDiamond(m_reward);
    SetReward(0);
    MissionMgr::Instance().MissionComplete(*this);
    Send::SendMsg(SendType::MissionComplete, {Payload::Int(MissionIndex)});
}

std::string MissionInfo::GetDesc() const {
    if (missionData) return missionData->refMission.Desc;
    switch (m_missionType) {
        case MissionType::PlayTime:
            return "玩 {0}分钟";
        case MissionType::Earn:
            return "赚取{0}现金";
        case MissionType::Spend:
            return "花费{0}现金";
        default:
            return "";
    }
}

}  // namespace game
