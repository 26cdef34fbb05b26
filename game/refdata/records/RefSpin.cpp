/*
 * Fills a prize wheel slice from one table row.
 */
#include "game/refdata/records/RefSpin.h"

namespace game {

void RefSpin::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    // The prefix picks the enum over the member of that name.
    RewardType = GetEnum<game::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

}  // namespace game
