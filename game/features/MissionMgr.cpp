/*
 * Fills the mission slots, feeds them progress and tracks how many can be collected. Init builds
 * the mission list, then the slots that point into it, and only then subscribes to progress
 * messages. An incoming message first updates the stored counters, then the slots of that type,
 * then the tip. A finished slot comes back through MissionComplete, which looks for a table
 * mission first and generates one when none fits.
 */
#include "game/features/MissionMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/economy/FactoryMgr.h"

namespace game {

void MissionMgr::Init() {
    missionDataList.clear();
    CurMissionList.clear();
    for (const auto& [key, row] : RefMission::cacheMap)
        missionDataList.push_back(std::make_unique<MissionData>(row));
    InitCurMission();
    RefreshMissionTip();
    subs_.Add(SendType::MissionValueAdd, this, &MissionMgr::OnMissionValueAdd);
}

void MissionMgr::ClearMsg() {
    subs_.Clear();
}

void MissionMgr::InitCurMission() {
    for (int i = 0; i < maxSelectMission; ++i) {
        auto info = std::make_unique<MissionInfo>(i);
        // A stored target of 0 means the slot was empty when last saved.
        if (info->TargetValue() == 0.0) SetMissionInfo(*info);
        CurMissionList.push_back(std::move(info));
    }
}

MissionInfo* MissionMgr::GetMissionInfo(int index) {
    for (auto& info : CurMissionList)
        if (info->MissionIndex == index) return info.get();
    return nullptr;
}

// The pointer stays valid while the list grows, because each entry is allocated on its own; Init
// clears the list and ends its life.
MissionData* MissionMgr::GetMissionData(int missionID) {
    for (auto& data : missionDataList)
        if (data->refMission.MissionId == missionID) return data.get();
    return nullptr;
}

bool MissionMgr::AnySlotHas(MissionType type) const {
    return std::any_of(CurMissionList.begin(), CurMissionList.end(),
                       [type](const auto& info) { return info->MissionType() == type; });
}

void MissionMgr::SetMissionInfo(MissionInfo& info) {
    // The first table mission that is still Idle and whose type no slot holds wins, so list order
    // decides.
    for (auto& data : missionDataList) {
        if (data->MissionState() != MissionState::Idle) continue;
        if (AnySlotHas(data->refMission.MissionType)) continue;
        // Stored as Doing straight away, which keeps the other slots from picking the same
        // mission.
        data->SetMissionState(MissionState::Doing);
        info.SetData(*data);
        return;
    }

    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    std::vector<MissionType> types;
    for (MissionType type : randomTypeList) {
        bool needsIncome = type == MissionType::Earn || type == MissionType::Spend;
        // Without income the target would come out as 0, and that would read as an empty slot.
        if (needsIncome && income == 0.0) continue;
        if (!AnySlotHas(type)) types.push_back(type);
    }
    // The slot stays empty; MissionComplete tries it again when another mission is finished.
    if (types.empty()) return;

    MissionType type = types[engine::Random::Range(0, static_cast<int>(types.size()))];
    // One draw sets both effort and reward. With r = 1 and an income of 5 the target is 5 * 2 *
    // 600 = 6000 for 3 diamonds; with r = 4 play time asks 8 minutes for 6.
    int r = engine::Random::RangeInclusive(1, 4);
    double target = 0.0;
    if (type == MissionType::Earn || type == MissionType::Spend)
        target = income * (r + 1) * 10.0 * 60.0;  // 20 to 50 minutes of the current income
    else if (type == MissionType::PlayTime)
        target = r + 4;  // minutes
    info.SetData(type, target, r + 2);
}

void MissionMgr::MissionComplete(MissionInfo& info) {
    SetMissionInfo(info);
    // Finishing a mission frees its type, which may let a slot that had stayed empty be filled
    // now.
    for (auto& slot : CurMissionList)
        if (slot->MissionType() == MissionType::Null) SetMissionInfo(*slot);
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    int count =
        static_cast<int>(std::count_if(CurMissionList.begin(), CurMissionList.end(),
                                       [](const auto& info) { return info->CanComplete(); }));
    // Listeners hear about the tip only when the number of collectable missions changes.
    if (count == CompleteCount) return;
    CompleteCount = count;
    Send::SendMsg(SendType::MissionTip);
}

// MissionInfo reads progress through the same key, so both sides must build it here. Factory 0
// adds no suffix; factory 2 adds "_2".
std::string MissionMgr::CounterKey(MissionType type, int factoryId) {
    std::string key = EnumName(type);
    if (factoryId != 0) key += "_" + std::to_string(factoryId);
    return key;
}

void MissionMgr::OnMissionValueAdd(const Payload& payload) {
    const auto type = payload.Get<MissionType>(0);
    const double value = payload.Get<double>(1);
    const int factoryId = payload.Get<std::int32_t>(2);

    if (type == MissionType::UnlockFactory) {
        // Each message counts as one unlock, whatever its value or factory, so the key is built
        // with factory 0.
        std::string key = CounterKey(type, 0);
        LocalSave::SetDouble(key, std::nearbyint(LocalSave::GetAmount(key, "0") + 1.0));
    } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
        std::string key = CounterKey(type, factoryId);
        // Keeps the highest value reached: a 3 arriving after a 5 leaves the counter at 5.
        if (value > LocalSave::GetAmount(key, "0"))
            LocalSave::SetDouble(key, std::nearbyint(value));
    }

    // Comes after the counters are stored, because table missions re-read them in AddValue.
    for (auto& info : CurMissionList)
        if (info->MissionType() == type) info->AddValue(value);
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}

}  // namespace game
