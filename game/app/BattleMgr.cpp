/*
 * Ends the pause in OfflineMgr, then opens the play gate.
 */
#include "game/app/BattleMgr.h"

#include "game/modifiers/OfflineMgr.h"

namespace game {

void BattleMgr::StartBattle() {
    OfflineMgr::Instance().OnPause(false);
    state = BattleState::Game;
}

}  // namespace game
