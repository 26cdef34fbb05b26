/*
 * Reads the player's level from the save, or 1 without one.
 */
#include "game/app/GradeMgr.h"

#include "game/base/LocalSave.h"

namespace game {

void GradeMgr::Init() {
    grade = LocalSave::GetInt(GRADE_KEY, 1);
}

}  // namespace game
