#pragma once
// What a mission counts; the value names are part of save keys.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class MissionType : int {
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    Earn = 200,
    Spend = 300,
};

template <>
struct EnumTraits<MissionType> {
    static constexpr std::string_view kTypeName = "MissionType";
    static constexpr std::array<EnumValue<MissionType>, 7> kValues{{
        {"Null", MissionType::Null},
        {"UnlockFactory", MissionType::UnlockFactory},
        {"ReachFloor", MissionType::ReachFloor},
        {"ReachFloorAny", MissionType::ReachFloorAny},
        {"PlayTime", MissionType::PlayTime},
        {"Earn", MissionType::Earn},
        {"Spend", MissionType::Spend},
    }};
};

}  // namespace game
