#pragma once
// What a shop item does.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class ItemType : int {
    TimeWarp = 0,
    Boost = 1,
};

template <>
struct EnumTraits<ItemType> {
    static constexpr std::string_view kTypeName = "ItemType";
    static constexpr std::array<EnumValue<ItemType>, 2> kValues{{
        {"TimeWarp", ItemType::TimeWarp},
        {"Boost", ItemType::Boost},
    }};
};

}  // namespace game
