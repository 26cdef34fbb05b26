#pragma once
// The main screens' side of the economy models' direct calls: a floor that opened or gained a
// skin scrolls the floor list to its row.
#include "game/economy/EconomyViews.h"

namespace game {

class ScreenViews final : public EconomyViews {
public:
    void RefreshFloorRow(int floorId, bool newlyUnlocked) override;
};

}  // namespace game
