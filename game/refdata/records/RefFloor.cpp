/*
 * Fills a floor record from one table row.
 */
#include "game/refdata/records/RefFloor.h"

namespace game {

void RefFloor::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    GrindRate = GetInt("GrindRate");
    // Read as an int and then widened, the same way ReadIntAsFloat treats this column in Fields().
    UnlockTime = static_cast<float>(GetInt("UnlockTime"));
    FactoryType = GetEnum<game::FactoryType>("FactoryType");
    ProductID = GetInt("ProductID");
    TipModel = GetInt("TipModel");
}

}  // namespace game
