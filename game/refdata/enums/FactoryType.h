#pragma once
// The animal kind of a factory and its floors.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class FactoryType : int {
    Chicken = 1,
    Cow = 2,
    Sheep = 3,
};

template <>
struct EnumTraits<FactoryType> {
    static constexpr std::string_view kTypeName = "FactoryType";
    static constexpr std::array<EnumValue<FactoryType>, 3> kValues{{
        {"Chicken", FactoryType::Chicken},
        {"Cow", FactoryType::Cow},
        {"Sheep", FactoryType::Sheep},
    }};
};

}  // namespace game
