/*
 * Keeps one mission's state in memory and in the store, under a key built from the mission's id.
 */
#include "game/features/MissionData.h"

#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"

namespace game {

MissionData::MissionData(const RefMission& row) : refMission(row) {
    m_missionState = static_cast<game::MissionState>(
        LocalSave::GetInt(SaveKeys::PrefixId(MISSION_STATE, row.MissionId), 0));
}

// Stored at once as a number, so renumbering the enum would change the meaning of existing saves.
void MissionData::SetMissionState(game::MissionState state) {
    m_missionState = state;
    LocalSave::SetInt(SaveKeys::PrefixId(MISSION_STATE, refMission.MissionId),
                      static_cast<int>(state));
}

}  // namespace game
