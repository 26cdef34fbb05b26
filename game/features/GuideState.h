#pragma once
// The steps of the first-run tutorial, in the order the player meets them. The value names are
// what the store keeps under "GuideState".
#include <array>
#include <string_view>

#include "game/refdata/EnumNames.h"

namespace game {

enum class GuideState : int {
    Merge = 0,
    FusionClick = 1,
    MergeClick = 2,
    ShowClick = 3,
    AnimalUpgrade = 4,
    SkinClick = 5,
    Finish = 6,
};

template <>
struct EnumTraits<GuideState> {
    static constexpr std::string_view kTypeName = "GuideState";
    static constexpr std::array<EnumValue<GuideState>, 7> kValues{{
        {"Merge", GuideState::Merge},
        {"FusionClick", GuideState::FusionClick},
        {"MergeClick", GuideState::MergeClick},
        {"ShowClick", GuideState::ShowClick},
        {"AnimalUpgrade", GuideState::AnimalUpgrade},
        {"SkinClick", GuideState::SkinClick},
        {"Finish", GuideState::Finish},
    }};
};

}  // namespace game
