#pragma once
// How a tip is chosen for showing (a table column no logic reads).
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_TIP_GUILD_SHOW_TYPE_VALUES(X) \
    X(Sigle, 0)                            \
    X(Random, 1)
GAME_ENUM(TipGuildShowType, GAME_TIP_GUILD_SHOW_TYPE_VALUES)
#undef GAME_TIP_GUILD_SHOW_TYPE_VALUES

}  // namespace game
