#pragma once
// Whether a mission counts over every factory or one (a table column no logic reads).
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class MissionMethod : int {
    Global = 0,
    Single = 1,
};

template <>
struct EnumTraits<MissionMethod> {
    static constexpr std::string_view kTypeName = "MissionMethod";
    static constexpr std::array<EnumValue<MissionMethod>, 2> kValues{{
        {"Global", MissionMethod::Global},
        {"Single", MissionMethod::Single},
    }};
};

}  // namespace game
