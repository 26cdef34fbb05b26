#include "game/refdata/records/RefTipGift.h"

namespace game {

void RefTipGift::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    TipGiftType = GetEnum<game::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}

}  // namespace game
