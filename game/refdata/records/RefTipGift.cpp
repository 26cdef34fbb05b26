/*
 * Fills a gift offer from one table row.
 */
#include "game/refdata/records/RefTipGift.h"

namespace game {

void RefTipGift::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    // The bare name would find the member, not the enum.
    TipGiftType = GetEnum<game::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}

}  // namespace game
