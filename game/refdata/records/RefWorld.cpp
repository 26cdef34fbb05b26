/*
 * Fills a world record from one table row.
 */
#include "game/refdata/records/RefWorld.h"

namespace game {

void RefWorld::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    // The column and the member differ in name; Fields() makes the same pairing.
    WorldName = GetString("MapName");
    StartFactory = GetInt("StartFactory");
    EndFactory = GetInt("EndFactory");
}

}  // namespace game
