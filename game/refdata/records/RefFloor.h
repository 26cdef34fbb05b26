#pragma once
// One floor of a factory: its factory, price factor, unlock time, animal kind and product. Table
// "floor", key column "FloorID".
#include <string_view>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/FactoryType.h"

namespace game {

class RefFloor : public RefRecord<RefFloor> {
public:
    static constexpr std::string_view kTypeName = "RefFloor";

    std::string_view GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const TableRow& row, int lineNumber) override;

    int FloorID = 0;
    int Factory = 0;
    int GrindRate = 0;
    float UnlockTime = 0.0f;  // read as an int: a fractional cell gives 0
    game::FactoryType FactoryType{};
    int ProductID = 0;
    int TipModel = 0;
};

}  // namespace game
