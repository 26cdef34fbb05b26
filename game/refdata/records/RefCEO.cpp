/*
 * Fills a CEO record from one table row.
 */
#include "game/refdata/records/RefCEO.h"

namespace game {

void RefCEO::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    Name = GetString("Name");
    // The skill list is kept as one text; loading neither splits it nor checks the indexes in it.
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    BuildingName = GetString("BuildingName");
}

}  // namespace game
