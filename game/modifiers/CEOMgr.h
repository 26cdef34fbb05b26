#pragma once
#include "game/app/Singleton.h"
#include "game/refdata/enums/CEOSkillType.h"

namespace game {

// The hired CEOs and their skills.
class CEOMgr : public Singleton<CEOMgr> {
public:
    // Sum of the hired CEOs' additions for the skill. Answers 0 until CEOs exist.
    float GetTypeAddition(CEOSkillType /*type*/) const { return 0.0f; }
};

}  // namespace game
