/*
 * Fills a map record from one table row.
 */
#include "game/refdata/records/RefMap.h"

namespace game {

void RefMap::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    MapName = GetString("MapName");
    ShowZoo = GetBool("ShowZoo");
    // The qualified name is the enum; the bare one is this record's member.
    FactoryType = GetEnum<game::FactoryType>("FactoryType");
}

}  // namespace game
