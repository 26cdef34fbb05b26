#pragma once
// The kind of a timed gift offer.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_TIP_GIFT_TYPE_VALUES(X) \
    X(None, 0)                       \
    X(Cash, 1)                       \
    X(GoldProduct, 2)
GAME_ENUM(TipGiftType, GAME_TIP_GIFT_TYPE_VALUES)
#undef GAME_TIP_GIFT_TYPE_VALUES

}  // namespace game
