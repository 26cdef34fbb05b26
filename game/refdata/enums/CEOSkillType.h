#pragma once
// What a CEO skill raises or cuts.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class CEOSkillType : int {
    AwayTime = 0,
    AwayProfit = 1,
    UpgradePrice1 = 2,
    UpgradePrice2 = 3,
    Profits = 4,
    FactorTime = 5,
    FloorTime = 6,
};

template <>
struct EnumTraits<CEOSkillType> {
    static constexpr std::string_view kTypeName = "CEOSkillType";
    static constexpr std::array<EnumValue<CEOSkillType>, 7> kValues{{
        {"AwayTime", CEOSkillType::AwayTime},
        {"AwayProfit", CEOSkillType::AwayProfit},
        {"UpgradePrice1", CEOSkillType::UpgradePrice1},
        {"UpgradePrice2", CEOSkillType::UpgradePrice2},
        {"Profits", CEOSkillType::Profits},
        {"FactorTime", CEOSkillType::FactorTime},
        {"FloorTime", CEOSkillType::FloorTime},
    }};
};

}  // namespace game
