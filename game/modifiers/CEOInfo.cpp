/*
 * Holds one CEO's level and derives from it the price of the next level and the strength of its
 * skills. The skill ids are resolved once, at construction, into pointers to skill rows, so the
 * skill table has to be loaded by then. Upgrade stores the new level before it sends CEOUpgrade,
 * so listeners read the raised one.
 */
#include "game/modifiers/CEOInfo.h"

#include "engine/core/Log.h"
#include "engine/core/NumberParse.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"

namespace game {
namespace {

// "1, 7" -> the skill rows 1 and 7. Blank ids are passed over; an id that is no number is
// logged, one without a row is logged by the table lookup.
std::vector<const RefCEOSkill*> ResolveSkills(const RefCEO& row) {
    std::vector<const RefCEOSkill*> skills;
    std::string_view rest = row.Skills;
    while (!rest.empty()) {
        std::size_t comma = rest.find(',');
        std::string_view id = rest.substr(0, comma);
        // Advanced before the checks below, so a skipped id cannot stall the loop. Without a
        // further comma the rest becomes empty and this id is the last.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (id.find_first_not_of(" \t") == std::string_view::npos) continue;
        int skillId = 0;
        if (!engine::TryParseInt(id, skillId)) {
            engine::Log::Error("RefCEO " + std::to_string(row.Index) + " Skills: bad id " +
                               std::string(id));
            continue;
        }
        if (const RefCEOSkill* skill = RefCEOSkill::GetRef(skillId)) skills.push_back(skill);
    }
    return skills;
}

}  // namespace

CEOInfo::CEOInfo(const RefCEO& row) : refCEO(row), skillList(ResolveSkills(row)) {
    m_lv = LocalSave::GetIntInRange(SaveKeys::PrefixId(CEO_LV_KEY, row.Index), 0, 0, kMaxLv);
}

void CEOInfo::SetLv(int level) {
    m_lv = level;
    LocalSave::SetInt(SaveKeys::PrefixId(CEO_LV_KEY, refCEO.Index), level);
}

double CEOInfo::GetCost() const {
    // The two level terms cancel at level 1: with Cost 10, going up from level 1 costs 10, from
    // level 2 costs 12 and from level 4 costs 16. CEOMgr charges its own price for a hire and
    // upgrades for free.
    return static_cast<double>(refCEO.Cost + 2 * m_lv - 2);
}

bool CEOInfo::CanUpgrade() const {
    return GetCost() <= CurrencyMgr::Instance().Diamond();
}

void CEOInfo::Upgrade(bool free) {
    if (!free) {
        if (!CanUpgrade()) return;
        CurrencyMgr::Instance().MinusDiamond(GetCost());
    }
    SetLv(m_lv + 1);
    Send::SendMsg(SendType::CEOUpgrade);
}

float CEOInfo::GetSkillAddition(const RefCEOSkill& skill) const {
    // Gives 0 at level 0, so sums may run over all CEOs without leaving out those not hired.
    return skill.Add * static_cast<float>(m_lv);
}

}  // namespace game
