/*
 * Fills a number suffix record from one table row.
 */
#include "game/refdata/records/RefUnits.h"

namespace game {

void RefUnits::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

}  // namespace game
