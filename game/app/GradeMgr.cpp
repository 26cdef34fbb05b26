#include "game/app/GradeMgr.h"

#include "game/app/LocalSave.h"

namespace game {

void GradeMgr::Init() {
    grade = LocalSave::GetInt(GRADE_KEY, 1);
}

}  // namespace game
