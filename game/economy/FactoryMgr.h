#pragma once
#include "game/app/Singleton.h"

namespace game {

// Owns every factory and floor and advances the current world each frame.
class FactoryMgr : public Singleton<FactoryMgr> {
public:
    // Income per second of all factories of the current world.
    double FactorysPerSecondIncome = 0.0;
};

}  // namespace game
