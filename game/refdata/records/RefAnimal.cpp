#include "game/refdata/records/RefAnimal.h"

namespace game {

void RefAnimal::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    ItemID = GetInt("ItemID");
    AnimalID = GetInt("AnimalID");
}

}  // namespace game
