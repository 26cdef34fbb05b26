#include "game/refdata/records/RefBoost.h"

namespace game {

void RefBoost::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    BoostType = GetEnum<game::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}

}  // namespace game
