/*
 * Fills a shop item record from one table row.
 */
#include "game/refdata/records/RefShop.h"

namespace game {

void RefShop::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    ItemId = GetInt("ItemId");
    // The members UnLockType and ItemType hide the enums they are named after, hence game::.
    UnLockType = GetEnum<game::UnLockType>("UnLockType");
    ItemType = GetEnum<game::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

}  // namespace game
