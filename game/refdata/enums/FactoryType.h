#pragma once
// The animal kind of a factory and its floors.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_FACTORY_TYPE_VALUES(X) \
    X(Chicken, 1)                   \
    X(Cow, 2)                       \
    X(Sheep, 3)
GAME_ENUM(FactoryType, GAME_FACTORY_TYPE_VALUES)
#undef GAME_FACTORY_TYPE_VALUES

}  // namespace game
