#pragma once
// The timed income multipliers; the value names are part of save keys.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_BOOST_TYPE_VALUES(X) \
    X(Boost_x2, 0)                \
    X(Boost_x4, 1)                \
    X(Boost_x5, 2)                \
    X(Boost_x10, 3)               \
    X(Boost_x20, 4)               \
    X(Boost_x50, 5)               \
    X(Boost_x100, 6)              \
    X(Boost_x500, 7)              \
    X(Boost_x1000, 8)
GAME_ENUM(BoostType, GAME_BOOST_TYPE_VALUES)
#undef GAME_BOOST_TYPE_VALUES

}  // namespace game
