#pragma once
// What a mission counts; the value names are part of save keys.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_MISSION_TYPE_VALUES(X) \
    X(Null, 0)                      \
    X(UnlockFactory, 1)             \
    X(ReachFloor, 2)                \
    X(ReachFloorAny, 3)             \
    X(PlayTime, 100)                \
    X(Earn, 200)                    \
    X(Spend, 300)
GAME_ENUM(MissionType, GAME_MISSION_TYPE_VALUES)
#undef GAME_MISSION_TYPE_VALUES

}  // namespace game
