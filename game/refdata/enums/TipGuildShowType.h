#pragma once
// How a tip is chosen for showing (a table column no logic reads).
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class TipGuildShowType : int {
    Sigle = 0,
    Random = 1,
};

template <>
struct EnumTraits<TipGuildShowType> {
    static constexpr std::string_view kTypeName = "TipGuildShowType";
    static constexpr std::array<EnumValue<TipGuildShowType>, 2> kValues{{
        {"Sigle", TipGuildShowType::Sigle},
        {"Random", TipGuildShowType::Random},
    }};
};

}  // namespace game
