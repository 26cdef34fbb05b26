#pragma once
// The shop group of the boosts.
#include "game/screens/ShopGroupView.h"

namespace game {

class BoostGroup final : public ShopGroupView {
public:
    using ShopGroupView::ShopGroupView;

    void RefreshList() override;
};

}  // namespace game
