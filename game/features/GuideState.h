#pragma once
// The steps of the first-run tutorial, in the order the player meets them. The value names are
// what the store keeps under "GuideState".
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_GUIDE_STATE_VALUES(X) \
    X(Merge, 0)                    \
    X(FusionClick, 1)              \
    X(MergeClick, 2)               \
    X(ShowClick, 3)                \
    X(AnimalUpgrade, 4)            \
    X(SkinClick, 5)                \
    X(Finish, 6)
GAME_ENUM(GuideState, GAME_GUIDE_STATE_VALUES)
#undef GAME_GUIDE_STATE_VALUES

}  // namespace game
