#pragma once
#include <cstdint>

#include "game/app/Singleton.h"
#include "game/modifiers/CEOMgr.h"

namespace game {

// Earnings for the time the game was closed.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    // Share of normal income paid for time away.
    float GetOffTimeRewardMul() const {
        return rewardMul * (CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit) + 1.0f);
    }
    // Income over `time` seconds away. Counts no boosts until boosts exist.
    double CountBoostReward(double income, std::int64_t time) const {
        return static_cast<double>(time) * income;
    }

private:
    float rewardMul = 0.1f;
};

}  // namespace game
