#pragma once
// One CEO of the table: its level (0 = not hired, 5 at most) and its skills.
#include <string>
#include <string_view>
#include <vector>

#include "game/refdata/records/RefCEO.h"
#include "game/refdata/records/RefCEOSkill.h"

namespace game {

class CEOInfo {
public:
    static constexpr std::string_view CEO_LV_KEY = "CEOLv_";

    // Reads the stored level and resolves the skill ids of the row; ids without a skill row
    // are skipped.
    explicit CEOInfo(const RefCEO& row);

    int Lv() const { return m_lv; }
    void SetLv(int level);

    // Diamonds for the next level: Cost, then 2 more per level.
    double GetCost() const;
    bool CanUpgrade() const;
    static constexpr int kMaxLv = 5;
    bool IsMax() const { return m_lv >= kMaxLv; }
    // One level up (CEOUpgrade); paid in diamonds unless free, refused when unaffordable.
    void Upgrade(bool free);
    float GetSkillAddition(const RefCEOSkill& skill) const;
    const std::string& GetName() const { return refCEO.Name; }
    const std::string& GetCEOIcon() const { return refCEO.Icon; }

    const RefCEO& refCEO;
    std::vector<const RefCEOSkill*> skillList;

private:
    int m_lv = 0;
};

}  // namespace game
