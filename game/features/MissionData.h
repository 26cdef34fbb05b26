#pragma once
// One mission of the table and whether it was offered or collected yet.
#include <string_view>

#include "game/features/MissionState.h"
#include "game/refdata/records/RefMission.h"

namespace game {

class MissionData {
public:
    static constexpr std::string_view MISSION_STATE = "MissionState_";

    explicit MissionData(const RefMission& row);

    game::MissionState MissionState() const { return m_missionState; }
    void SetMissionState(game::MissionState state);
    void Complete() { SetMissionState(MissionState::Complete); }

    const RefMission& refMission;

private:
    game::MissionState m_missionState = MissionState::Idle;
};

}  // namespace game
