#pragma once
// The skill lines of a CEO as its row and detail window show them.
#include <string>

#include "game/modifiers/CEOInfo.h"

namespace game {

// One line per skill, in order, joined by line breaks: the skill's Desc with {0} replaced by
// the CEO's addition, a percentage for every type but AwayTime (minutes), with a "+" unless
// negative: "所有楼层收益+15%". A CEO not hired yet (level 0) shows what hiring gives: the
// first level's lines under "招募可得：".
std::string CEOSkillText(const CEOInfo& info);

}  // namespace game
