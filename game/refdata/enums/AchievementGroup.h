#pragma once
// What an achievement counts; each group reads one of the record's counters.
#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_ACHIEVEMENT_GROUP_VALUES(X) \
    X(Floors, 0)                         \
    X(Levels, 1)                         \
    X(Ranks, 2)                          \
    X(Merges, 3)                         \
    X(Skins, 4)                          \
    X(Income, 5)                         \
    X(CEOLevels, 6)                      \
    X(Missions, 7)                       \
    X(Days, 8)                           \
    X(Returns, 9)
GAME_ENUM(AchievementGroup, GAME_ACHIEVEMENT_GROUP_VALUES)
#undef GAME_ACHIEVEMENT_GROUP_VALUES

}  // namespace game
