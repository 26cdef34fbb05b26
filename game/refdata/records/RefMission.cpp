/*
 * Fills a mission record from one table row, turning three of its columns into enum values.
 */
#include "game/refdata/records/RefMission.h"

namespace game {

void RefMission::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    MissionId = GetInt("MissionId");
    // The three enum members share their types' names, so each type needs the game:: prefix.
    MissionType = GetEnum<game::MissionType>("MissionType");
    MissionMethod = GetEnum<game::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<game::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

}  // namespace game
