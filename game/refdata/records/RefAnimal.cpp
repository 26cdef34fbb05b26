/*
 * Fills an animal record from one table row, reading both columns as ints.
 */
#include "game/refdata/records/RefAnimal.h"

namespace game {

void RefAnimal::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    ItemID = GetInt("ItemID");
    AnimalID = GetInt("AnimalID");
}

}  // namespace game
