#pragma once
#include "game/app/Singleton.h"

namespace game {

// The running boosts and their total income multiplier.
class BoostMgr : public Singleton<BoostMgr> {
public:
    // Product of the running boosts' multiples. Answers 1 until boosts exist.
    float GetTotalMul() const { return 1.0f; }
};

}  // namespace game
