#pragma once
// The bonuses a flying reward can carry; the flyer offers Coin, DoubleIncome and FreeAnimal.

namespace game {

enum class FlyRewardType : int {
    Coin = 0,
    AutoCollect = 1,
    Boost = 2,
    DoubleIncome = 3,
    FreeAnimal = 4,
};

}  // namespace game
