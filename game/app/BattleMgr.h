#pragma once
#include "game/base/Singleton.h"

namespace game {

enum class BattleState { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

// The play gate: the simulation only advances while the state is Game.
class BattleMgr : public Singleton<BattleMgr> {
public:
    void Init() {}
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    void StartBattle();

    BattleState state = BattleState::Wait;
};

}  // namespace game
