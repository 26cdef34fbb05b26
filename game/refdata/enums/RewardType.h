#pragma once
// What a mission or a wheel slice pays.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_REWARD_TYPE_VALUES(X) \
    X(Coin, 0)                     \
    X(Item, 1)                     \
    X(Diamond, 2)
GAME_ENUM(RewardType, GAME_REWARD_TYPE_VALUES)
#undef GAME_REWARD_TYPE_VALUES

}  // namespace game
