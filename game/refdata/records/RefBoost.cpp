/*
 * Fills a boost record from one table row.
 */
#include "game/refdata/records/RefBoost.h"

namespace game {

void RefBoost::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    // The game:: prefix reaches the enum, which the member of the same name hides here.
    BoostType = GetEnum<game::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}

}  // namespace game
