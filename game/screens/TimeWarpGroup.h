#pragma once
// The shop group of the time warps.
#include "game/screens/ShopGroupView.h"

namespace game {

class TimeWarpGroup final : public ShopGroupView {
public:
    using ShopGroupView::ShopGroupView;

    void RefreshList() override;
};

}  // namespace game
