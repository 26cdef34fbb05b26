#pragma once
// The timed income multipliers; the value names are part of save keys.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class BoostType : int {
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8,
};

template <>
struct EnumTraits<BoostType> {
    static constexpr std::string_view kTypeName = "BoostType";
    static constexpr std::array<EnumValue<BoostType>, 9> kValues{{
        {"Boost_x2", BoostType::Boost_x2},
        {"Boost_x4", BoostType::Boost_x4},
        {"Boost_x5", BoostType::Boost_x5},
        {"Boost_x10", BoostType::Boost_x10},
        {"Boost_x20", BoostType::Boost_x20},
        {"Boost_x50", BoostType::Boost_x50},
        {"Boost_x100", BoostType::Boost_x100},
        {"Boost_x500", BoostType::Boost_x500},
        {"Boost_x1000", BoostType::Boost_x1000},
    }};
};

}  // namespace game
