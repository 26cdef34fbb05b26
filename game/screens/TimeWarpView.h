#pragma once
// A time-warp row: the hourglass, its text, the cash it pays now (seconds × the world's income per
// second) and its diamond price. Buying it also sends the flying coins from the row.
#include "game/screens/GroupItemView.h"

namespace game {

class TimeWarpView final : public GroupItemView {
public:
    using GroupItemView::GroupItemView;

    void SetData(ShopItemInfo& info) override;
    void Refresh() override;
};

}  // namespace game
