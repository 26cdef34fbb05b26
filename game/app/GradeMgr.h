#pragma once
#include "game/base/Singleton.h"

namespace game {

// The player's level, read at start-up; nothing in this version raises it.
class GradeMgr : public Singleton<GradeMgr> {
public:
    static constexpr const char* GRADE_KEY = "Grade";

    void Init();

    int grade = 1;
};

}  // namespace game
