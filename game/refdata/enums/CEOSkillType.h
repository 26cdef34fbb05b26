#pragma once
// What a CEO skill raises or cuts.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_CEOSKILL_TYPE_VALUES(X) \
    X(AwayTime, 0)                   \
    X(AwayProfit, 1)                 \
    X(UpgradePrice1, 2)              \
    X(UpgradePrice2, 3)              \
    X(Profits, 4)                    \
    X(FactorTime, 5)                 \
    X(FloorTime, 6)
GAME_ENUM(CEOSkillType, GAME_CEOSKILL_TYPE_VALUES)
#undef GAME_CEOSKILL_TYPE_VALUES

}  // namespace game
