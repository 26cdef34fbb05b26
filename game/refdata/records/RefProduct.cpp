/*
 * Fills a product record from one table row.
 */
#include "game/refdata/records/RefProduct.h"

namespace game {

void RefProduct::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    // This heading is also the key column's name.
    Lv = GetInt("等级");
    Speed = GetFloat("Speed");
}

}  // namespace game
