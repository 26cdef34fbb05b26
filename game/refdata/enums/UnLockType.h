#pragma once
// How a shop item is unlocked.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class UnLockType : int {
    None = 0,
    Gold = 1,
    Task = 2,
    AD = 3,
    Diamond = 4,
};

template <>
struct EnumTraits<UnLockType> {
    static constexpr std::string_view kTypeName = "UnLockType";
    static constexpr std::array<EnumValue<UnLockType>, 5> kValues{{
        {"None", UnLockType::None},
        {"Gold", UnLockType::Gold},
        {"Task", UnLockType::Task},
        {"AD", UnLockType::AD},
        {"Diamond", UnLockType::Diamond},
    }};
};

}  // namespace game
