/*
 * Describes a mission record as plain members with defaults, plus a compile-time list that ties
 * each table column to the member holding its value. The record passes itself to RefRecord as the
 * template argument.
 */
#pragma once
// A mission: what it counts, its target and its reward. Table "mission", key column "MissionId".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/MissionMethod.h"
#include "game/refdata/enums/MissionType.h"
#include "game/refdata/enums/RewardType.h"

namespace game {

class RefMission : public RefRecord<RefMission> {
public:
    static constexpr std::string_view kTypeName = "RefMission";

    // The same heading stands in Fields() for MissionId, so a renamed key column has to change in
    // both places.
    std::string_view GetFirstKeyName() const override { return "MissionId"; }

    int MissionId = 0;
    // Empty braces give the value 0, which is Null here, Global for MissionMethod and Coin for
    // RewardType.
    game::MissionType MissionType{};
    game::MissionMethod MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    game::RewardType RewardType{};
    int RewardValue = 0;

    // Each member pointer carries its member's type, so int, text and enum columns are all listed
    // alike.
    static constexpr auto Fields() {
        return std::tuple{Column("MissionId", &RefMission::MissionId),
                          Column("MissionType", &RefMission::MissionType),
                          Column("MissionMethod", &RefMission::MissionMethod),
                          Column("FactorId", &RefMission::FactorId),
                          Column("Condition", &RefMission::Condition),
                          Column("Desc", &RefMission::Desc),
                          Column("RewardType", &RefMission::RewardType),
                          Column("RewardValue", &RefMission::RewardValue)};
    }
};

}  // namespace game
