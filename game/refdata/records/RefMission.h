#pragma once
// A mission: what it counts, its target and its reward. Table "mission", key column "MissionId".
#include <string>
#include <string_view>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/MissionMethod.h"
#include "game/refdata/enums/MissionType.h"
#include "game/refdata/enums/RewardType.h"

namespace game {

class RefMission : public RefRecord<RefMission> {
public:
    static constexpr std::string_view kTypeName = "RefMission";

    std::string_view GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const TableRow& row, int lineNumber) override;

    int MissionId = 0;
    game::MissionType MissionType{};
    game::MissionMethod MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    game::RewardType RewardType{};
    int RewardValue = 0;
};

}  // namespace game
