#pragma once
// What a mission or a wheel slice pays.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class RewardType : int {
    Coin = 0,
    Item = 1,
    Diamond = 2,
};

template <>
struct EnumTraits<RewardType> {
    static constexpr std::string_view kTypeName = "RewardType";
    static constexpr std::array<EnumValue<RewardType>, 3> kValues{{
        {"Coin", RewardType::Coin},
        {"Item", RewardType::Item},
        {"Diamond", RewardType::Diamond},
    }};
};

}  // namespace game
