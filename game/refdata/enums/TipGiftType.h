#pragma once
// The kind of a timed gift offer.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class TipGiftType : int {
    None = 0,
    Cash = 1,
    GoldProduct = 2,
};

template <>
struct EnumTraits<TipGiftType> {
    static constexpr std::string_view kTypeName = "TipGiftType";
    static constexpr std::array<EnumValue<TipGiftType>, 3> kValues{{
        {"None", TipGiftType::None},
        {"Cash", TipGiftType::Cash},
        {"GoldProduct", TipGiftType::GoldProduct},
    }};
};

}  // namespace game
