#pragma once

namespace game {

// Where a floor stands on its way from locked to producing.
enum class FloorState : int {
    Lock = 0,
    Unlock = 1,
    WaitCutDown = 2,      // unlock countdown running
    CompleteCutDown = 3,  // countdown over, not yet unlocked
};

}  // namespace game
