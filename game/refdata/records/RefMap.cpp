#include "game/refdata/records/RefMap.h"

namespace game {

void RefMap::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    MapName = GetString("MapName");
    ShowZoo = GetBool("ShowZoo");
    FactoryType = GetEnum<game::FactoryType>("FactoryType");
}

}  // namespace game
