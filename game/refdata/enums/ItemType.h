#pragma once
// What a shop item does.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_ITEM_TYPE_VALUES(X) \
    X(TimeWarp, 0)               \
    X(Boost, 1)
GAME_ENUM(ItemType, GAME_ITEM_TYPE_VALUES)
#undef GAME_ITEM_TYPE_VALUES

}  // namespace game
