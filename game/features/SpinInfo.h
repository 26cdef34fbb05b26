#pragma once
// One slice of the prize wheel: what it pays, how it is labelled.
#include <optional>
#include <string>

#include "game/refdata/records/RefSpin.h"

namespace game {

class SpinInfo {
public:
    // The row stays with the table, which keeps its records for the whole process.
    explicit SpinInfo(const RefSpin& row) : refSpin(row) {}

    // Cash: Value seconds of the current total income; diamonds: Value; an item: 1.
    double GetRewardValue() const;
    // Pays the cash or the diamonds; an item pays nothing.
    void GetReward() const;

    // The slice's icon and amount text on the wheel; none for an item, whose slice keeps the
    // art of the wheel's layout.
    std::optional<std::string> GetIconStr() const;
    std::optional<std::string> GetValueText() const;

    const RefSpin& refSpin;
};

}  // namespace game
