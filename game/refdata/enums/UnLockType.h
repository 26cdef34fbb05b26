#pragma once
// How a shop item is unlocked.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_UN_LOCK_TYPE_VALUES(X) \
    X(None, 0)                      \
    X(Gold, 1)                      \
    X(Task, 2)                      \
    X(AD, 3)                        \
    X(Diamond, 4)
GAME_ENUM(UnLockType, GAME_UN_LOCK_TYPE_VALUES)
#undef GAME_UN_LOCK_TYPE_VALUES

}  // namespace game
