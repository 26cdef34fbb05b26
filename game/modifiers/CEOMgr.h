#pragma once
// The CEOs: hiring by weighted draw for diamonds, and per skill type the sum of every CEO's
// addition (amount x level), which floors and offline earnings read.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"
#include "game/modifiers/CEOInfo.h"
#include "game/refdata/enums/CEOSkillType.h"

namespace game {

class CEOMgr : public Singleton<CEOMgr> {
public:
    static constexpr std::string_view HIRE_CEO_COUNT_KEY = "HireCEOCount";

    // Reads the hire count, builds one CEOInfo per table row, sums the skills and listens
    // for CEOUpgrade.
    void Init();
    void ClearMsg();
    void Clear() {}

    // Summed addition of the skill type; 0 when no CEO has it.
    float GetTypeAddition(CEOSkillType type) const;
    // 20 diamonds times the building id, or times the hires so far for id 0.
    double GetHireCost(int buidingID) const;
    bool CanHire(int buidingID) const;
    // Whether some CEO is not hired yet.
    bool HasCEOLock() const;
    // Hires one CEO not hired yet: the first of the table on the first hire, else drawn by
    // weight. Does nothing when unaffordable or when every CEO is hired.
    void RandomHire();
    CEOInfo* GetInfo(int index);
    void RefreshAddition();

    int HireCount() const { return m_hireCount; }
    void SetHireCount(int count);

    std::vector<std::unique_ptr<CEOInfo>> infoList;
    std::unordered_map<CEOSkillType, float> additionDic;

private:
    void OnCEOUpgrade(const Payload& payload);

    int m_hireCount = 0;
    Subscriptions subs_;
};

}  // namespace game
