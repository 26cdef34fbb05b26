#include "game/refdata/records/RefProduct.h"

namespace game {

void RefProduct::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Lv = GetInt("等级");
    Speed = GetFloat("Speed");
}

}  // namespace game
