#pragma once
// The player's stock of one boost item.
#include <string_view>

#include "game/refdata/records/RefBoost.h"

namespace game {

class BoostInfo {
public:
    static constexpr std::string_view BOOST_BACKPACK_KEY = "BoostBackpack_";

    // Reads the stored stock of the row's item.
    explicit BoostInfo(const RefBoost& row);

    int BoostBackpack() const { return m_boostBackpack; }
    // Stores the stock and sends BoostBackpackChange.
    void SetBoostBackpack(int count);

    // Spends `count` items and runs the boost for their total time; refuses (logged) when
    // fewer are owned.
    void Use(int count);
    // One more item in stock.
    void Add();

    const RefBoost& refBoost;
    const int index;

private:
    int m_boostBackpack = 0;
};

}  // namespace game
