/*
 * Fills a CEO skill record from one table row.
 */
#include "game/refdata/records/RefCEOSkill.h"

namespace game {

void RefCEOSkill::LoadByLine(const TableRow& row, int lineNumber) {
    RefBase::LoadByLine(row, lineNumber);
    Index = GetInt("Index");
    // Without game:: the name would mean the member being assigned, not the enum.
    CEOSkillType = GetEnum<game::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}

}  // namespace game
