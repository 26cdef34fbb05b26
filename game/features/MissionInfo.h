#pragma once
// One of the three mission slots: a table mission (whose progress is a global counter) or a
// generated one (whose progress the slot keeps), or empty while its target is 0.
#include <string>
#include <string_view>

#include "game/features/MissionData.h"
#include "game/refdata/enums/MissionType.h"

namespace game {

class MissionInfo {
public:
    static constexpr std::string_view MISSION_DATA_ID_KEY = "MissionDataID_";
    static constexpr std::string_view MISSION_CUR_KEY = "MissionCur_";
    static constexpr std::string_view MISSION_TARGET_KEY = "MissionTarget_";
    static constexpr std::string_view MISSION_REWARD_KEY = "MissionReward_";
    static constexpr std::string_view MISSION_TYPE_KEY = "MissionType_";

    // Loads slot `index` from the store. A stored table mission id without a row leaves the
    // slot a generated mission with its stored values.
    explicit MissionInfo(int index);

    // Progress: a table mission re-reads its counter, a generated one adds the value.
    void AddValue(double value);
    bool CanComplete() const { return TargetValue() <= CurValue() && TargetValue() > 0.0; }
    // Pays the reward in diamonds, empties the slot and has the manager refill it.
    void CompleteMission();
    // The table text, or the generated mission's format with {0} for the target.
    std::string GetDesc() const;
    // Takes target, reward, type and progress from the table mission, or from the store.
    void RefreshData();
    // A generated mission; the values are stored (made whole).
    void SetData(game::MissionType type, double target, int reward);
    // A table mission; its id is stored.
    void SetData(MissionData& data);

    int DataID() const { return m_dataID; }
    void SetDataID(int id);
    double CurValue() const { return m_curValue; }
    void SetCurValue(double value);
    double TargetValue() const { return m_targetValue; }
    void SetTargetValue(double value);
    int Reward() const { return m_reward; }
    void SetReward(int reward);
    game::MissionType MissionType() const { return m_missionType; }
    void SetMissionType(game::MissionType type);

    const int MissionIndex;
    MissionData* missionData = nullptr;

private:
    int m_dataID = 0;
    double m_curValue = 0.0;
    double m_targetValue = 0.0;
    int m_reward = 0;
    game::MissionType m_missionType = MissionType::Null;
};

}  // namespace game
