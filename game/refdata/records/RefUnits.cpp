#include "game/refdata/records/RefUnits.h"

namespace game {

void RefUnits::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

}  // namespace game
