#pragma once
// A boost row: the boost's icon, "x" and its multiple, its text and its diamond price.
#include "game/screens/GroupItemView.h"

namespace game {

class BoostView final : public GroupItemView {
public:
    using GroupItemView::GroupItemView;

    // A row naming no boost keeps its texts ("BoostInfo is null!" logged).
    void SetData(ShopItemInfo& info) override;
    void Refresh() override;

private:
    float multiple_ = 0.0f;
};

}  // namespace game
