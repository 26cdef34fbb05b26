#pragma once
// Whether a mission counts over every factory or one (a table column no logic reads).
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_MISSION_METHOD_VALUES(X) \
    X(Global, 0)                      \
    X(Single, 1)
GAME_ENUM(MissionMethod, GAME_MISSION_METHOD_VALUES)
#undef GAME_MISSION_METHOD_VALUES

}  // namespace game
