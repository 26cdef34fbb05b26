#pragma once
// The three mission slots: table missions first (in table order, one slot per type), then
// generated ones; progress from MissionValueAdd, the badge count of collectable missions,
// and the refill after a collection.
#include <memory>
#include <string>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"
#include "game/features/MissionData.h"
#include "game/features/MissionInfo.h"

namespace game {

class MissionMgr : public Singleton<MissionMgr> {
public:
    // Builds the table missions and the slots (empty ones filled), counts the badge and
    // listens for MissionValueAdd.
    void Init();
    void ClearMsg();
    void Clear() {}

    MissionInfo* GetMissionInfo(int index);
    MissionData* GetMissionData(int missionID);
    // Puts a new mission into the slot: the first idle table mission of a type no slot has,
    // else a generated one of such a type; the slot is left as it is when no type is free.
    void SetMissionInfo(MissionInfo& info);
    // After a collection: refills that slot, then every other empty one, and recounts.
    void MissionComplete(MissionInfo& info);
    // Recounts the collectable missions; MissionTip when the count changes.
    void RefreshMissionTip();

    // Store key of a table mission's global counter: the type's name, "_" and the factory id
    // when it is not 0 ("UnlockFactory", "ReachFloor_1").
    static std::string CounterKey(MissionType type, int factoryId);

    int CompleteCount = 0;
    std::vector<std::unique_ptr<MissionInfo>> CurMissionList;
    int maxSelectMission = 3;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
    const std::vector<MissionType> randomTypeList{MissionType::PlayTime, MissionType::Earn,
                                                  MissionType::Spend};

private:
    void InitCurMission();
    bool AnySlotHas(MissionType type) const;
    void OnMissionValueAdd(const Payload& payload);
    Subscriptions subs_;
};

}  // namespace game
