/*
 * Hires CEOs for diamonds and keeps additionDic, the sums per skill type. RandomHire raises the
 * chosen CEO with a free Upgrade, which sends CEOUpgrade; the handler here then rebuilds the sums,
 * so hires and paid upgrades refresh them by the same route.
 */
#include "game/modifiers/CEOMgr.h"

#include <climits>

#include "engine/core/Random.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"

namespace game {

void CEOMgr::Init() {
    m_hireCount = LocalSave::GetIntInRange(HIRE_CEO_COUNT_KEY, 0, 0, INT_MAX);
    infoList.clear();
    for (const auto& [key, row] : RefCEO::cacheMap)
        infoList.push_back(std::make_unique<CEOInfo>(row));
    RefreshAddition();
    subs_.Add(SendType::CEOUpgrade, this, &CEOMgr::OnCEOUpgrade);
}

void CEOMgr::ClearMsg() {
    subs_.Clear();
}

void CEOMgr::SetHireCount(int count) {
    m_hireCount = count;
    LocalSave::SetInt(HIRE_CEO_COUNT_KEY, count);
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    auto found = additionDic.find(type);
    return found == additionDic.end() ? 0.0f : found->second;
}

double CEOMgr::GetHireCost(int buidingID) const {
    // Building id 3 costs 60. With id 0 the first hire is free and the third, after two hires,
    // costs 40.
    return 20.0 * (buidingID == 0 ? m_hireCount : buidingID);
}

bool CEOMgr::CanHire(int buidingID) const {
    return CurrencyMgr::Instance().Diamond() >= GetHireCost(buidingID);
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList)
        if (info->Lv() < 1) return true;
    return false;
}

void CEOMgr::RandomHire() {
    if (!CanHire(0)) return;
    std::vector<CEOInfo*> candidates;
    int weightSum = 0;
    for (auto& info : infoList) {
        if (info->Lv() > 0) continue;
        candidates.push_back(info.get());
        weightSum += info->refCEO.Probability;
    }
    if (candidates.empty()) return;

    // Charged only once a candidate is known to exist, so nothing is paid when every CEO is hired.
    CurrencyMgr::Instance().MinusDiamond(GetHireCost(0));
    SetHireCount(m_hireCount + 1);

    CEOInfo* chosen = candidates.back();
    // The count was raised just above, so 1 means this is the first hire.
    if (m_hireCount == 1) {
        chosen = candidates.front();
    } else {
        // Weights 30, 50 and 20 give a draw from 1 to 100: up to 30 picks the first, 31 to 80 the
        // second, the rest the third. Because the draw starts at 1, a leading candidate of weight
        // 0 is not picked.
        int r = engine::Random::RangeInclusive(1, weightSum);
        int runningSum = 0;
        for (CEOInfo* candidate : candidates) {
            runningSum += candidate->refCEO.Probability;
            if (runningSum >= r) {
                chosen = candidate;
                break;
            }
        }
    }
    chosen->Upgrade(true);
}

CEOInfo* CEOMgr::GetInfo(int index) {
    for (auto& info : infoList)
        if (info->refCEO.Index == index) return info.get();
    return nullptr;
}

void CEOMgr::RefreshAddition() {
    // The loop below adds every CEO's full addition, not just the change, so old sums left in
    // place would be counted twice.
    for (auto& [type, sum] : additionDic) sum = 0.0f;
    for (const auto& info : infoList)
        for (const RefCEOSkill* skill : info->skillList)
            additionDic[skill->CEOSkillType] += info->GetSkillAddition(*skill);
}

void CEOMgr::OnCEOUpgrade(const Payload& /*payload*/) {
    RefreshAddition();
}

}  // namespace game
