#pragma once
// A CEO skill: what it changes and by how much per CEO level. Table "ceoskill", key column "Index".
#include <string>
#include <string_view>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/CEOSkillType.h"

namespace game {

class RefCEOSkill : public RefRecord<RefCEOSkill> {
public:
    static constexpr std::string_view kTypeName = "RefCEOSkill";

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& row, int lineNumber) override;

    int Index = 0;
    game::CEOSkillType CEOSkillType{};
    std::string Desc;
    float Add = 0.0f;
};

}  // namespace game
