#include "game/refdata/records/RefCEOSkill.h"

namespace game {

void RefCEOSkill::LoadByLine(const TableRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<game::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}

}  // namespace game
