/*
 * Moves the game between its top-level states by closing the window groups and opening the new
 * state's windows. SwitchState records both states first, so code run by a closing or opening
 * window already reads the new one in curState. Entering Main also opens the play gate.
 */
#include "game/app/GameStateMgr.h"

#include "engine/core/Log.h"
#include "game/app/BattleMgr.h"
#include "game/screens/LoadingWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/TopDataWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {

std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::None:
            return "None";
        case GameState::Loading:
            return "Loading";
        case GameState::Main:
            return "Main";
        case GameState::Battle:
            return "Battle";
        case GameState::GameOver:
            return "GameOver";
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return "Unknown";
}

void GameStateMgr::SwitchState(GameState state) {
    if (curState == state) engine::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;
    engine::Log::Info("SwitchState " + std::string(ToString(preState)) + " -> " +
                      std::string(ToString(state)));
    // Groups 0 to 4 are closed whatever the old state was; this loop does not reach a group with a
    // higher number.
    for (int group = 0; group < kGameStateCount; ++group)
        WindowMgr::Instance().CloseGroupWindow(group);
    switch (state) {
        case GameState::None:
            break;
        case GameState::Loading:
            WindowMgr::Instance().OpenWindow<LoadingWindow>();
            break;
        case GameState::Main:
            WindowMgr::Instance().OpenWindow<MainWindow>();
            WindowMgr::Instance().OpenWindow<TopDataWindow>();
            BattleMgr::Instance().StartBattle();
            break;
        default:
            engine::Log::Error("Undefined:" + std::string(ToString(state)));
            break;
    }
}

}  // namespace game
