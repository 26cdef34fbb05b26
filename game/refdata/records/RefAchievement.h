#pragma once
// An achievement: the counter it reads, the goal, its texts and its diamonds. Table
// "achievement", key column "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/AchievementGroup.h"

namespace game {

class RefAchievement : public RefRecord<RefAchievement> {
public:
    static constexpr std::string_view kTypeName = "RefAchievement";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    game::AchievementGroup AchievementGroup{};
    float Goal = 0.0f;  // read as a float: the table checker keeps goals exact
    std::string Name;
    std::string Desc;  // {0} is the goal
    int Reward = 0;    // diamonds

    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefAchievement::Index),
                          Column("AchievementGroup", &RefAchievement::AchievementGroup),
                          Column("Goal", &RefAchievement::Goal),
                          Column("Name", &RefAchievement::Name),
                          Column("Desc", &RefAchievement::Desc),
                          Column("Reward", &RefAchievement::Reward)};
    }
};

}  // namespace game
