#pragma once

namespace game {

// What a flying bonus gives.
enum class FlyRewardType : int {
    Coin = 0,
    AutoCollect = 1,
    Boost = 2,
    DoubleIncome = 3,
    FreeAnimal = 4,
};

}  // namespace game
