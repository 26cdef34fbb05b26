#pragma once
// The kind of a timed tip: the feature it points the player to.
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class TipGuideType : int {
    Upgrade = 0,
    Achievement = 1,
    Mission = 2,
    Farm = 3,
    Shop = 4,
    GoldItem = 5,
    Spin = 6,
};

template <>
struct EnumTraits<TipGuideType> {
    static constexpr std::string_view kTypeName = "TipGuideType";
    static constexpr std::array<EnumValue<TipGuideType>, 7> kValues{{
        {"Upgrade", TipGuideType::Upgrade},
        {"Achievement", TipGuideType::Achievement},
        {"Mission", TipGuideType::Mission},
        {"Farm", TipGuideType::Farm},
        {"Shop", TipGuideType::Shop},
        {"GoldItem", TipGuideType::GoldItem},
        {"Spin", TipGuideType::Spin},
    }};
};

}  // namespace game
