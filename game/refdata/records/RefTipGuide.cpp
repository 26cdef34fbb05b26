/*
 * Fills a timed tip from one table row.
 */
#include "game/refdata/records/RefTipGuide.h"

namespace game {

void RefTipGuide::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    TipGuideType = GetEnum<game::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<game::TipGuildShowType>("TipGuildShowType");
    // Read as a float, so a delay can hold a fraction of a second.
    Time = GetFloat("Time");
}

}  // namespace game
