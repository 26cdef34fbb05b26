#pragma once
// A CEO skill: what it changes and by how much per CEO level. Table "ceoskill", key column "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/CEOSkillType.h"

namespace game {

class RefCEOSkill : public RefRecord<RefCEOSkill> {
public:
    static constexpr std::string_view kTypeName = "RefCEOSkill";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    game::CEOSkillType CEOSkillType{};
    std::string Desc;
    float Add = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefCEOSkill::Index),
                          Column("CEOSkillType", &RefCEOSkill::CEOSkillType),
                          Column("Desc", &RefCEOSkill::Desc), Column("Add", &RefCEOSkill::Add)};
    }
};

}  // namespace game
