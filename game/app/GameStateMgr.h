#pragma once
#include <string_view>

#include "game/base/Singleton.h"

namespace game {

enum class GameState { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };
inline constexpr int kGameStateCount = 5;
std::string_view ToString(GameState state);

// Swaps the top-level windows as the game moves from loading to play.
class GameStateMgr : public Singleton<GameStateMgr> {
public:
    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};

}  // namespace game
