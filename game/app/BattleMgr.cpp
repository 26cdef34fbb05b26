#include "game/app/BattleMgr.h"

namespace game {

void BattleMgr::StartBattle() {
    // OfflineMgr::OnPause(false) credits the time away here once offline earnings exist.
    state = BattleState::Game;
}

}  // namespace game
