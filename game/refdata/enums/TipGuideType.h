#pragma once
// The kind of a timed tip: the feature it points the player to.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_TIP_GUIDE_TYPE_VALUES(X) \
    X(Upgrade, 0)                     \
    X(Achievement, 1)                 \
    X(Mission, 2)                     \
    X(Farm, 3)                        \
    X(Shop, 4)                        \
    X(GoldItem, 5)                    \
    X(Spin, 6)
GAME_ENUM(TipGuideType, GAME_TIP_GUIDE_TYPE_VALUES)
#undef GAME_TIP_GUIDE_TYPE_VALUES

}  // namespace game
