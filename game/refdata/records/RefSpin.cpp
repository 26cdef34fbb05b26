#include "game/refdata/records/RefSpin.h"

namespace game {

void RefSpin::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    RewardType = GetEnum<game::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

}  // namespace game
