/*
 * Measures an absence as the difference between two clock readings: OnPause stores one on leaving
 * and compares it with the clock on return. The capped result goes out as a message and, if long
 * enough, to the window callback. CountBoostReward separately turns seconds away into income,
 * using what BoostMgr says was left on each boost.
 */
#include "game/modifiers/OfflineMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/services/TimeMgr.h"

namespace game {

void OfflineMgr::Init() {
    m_offlineDate = LocalSave::GetTime(OFFLINE_DATE_KEY, TimeMgr::GetTimeStamp(true));
    hasInit = true;
}

void OfflineMgr::SetOfflineDate(std::int64_t date) {
    m_offlineDate = date;
    LocalSave::SetLong(OFFLINE_DATE_KEY, date);
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    if (pause) {
        SetOfflineDate(TimeMgr::GetTimeStamp(true));
        return;
    }
    // Both measurements need the old leaving time, so they come before SetOfflineDate overwrites
    // it. Storing the new time also keeps a second return in a row from counting the same absence
    // again.
    std::int64_t offTime = CountOffTime();
    lastAwaySeconds = m_offlineDate != 0 ? TimeMgr::GetTimeStamp(true) - m_offlineDate : 0;
    engine::Log::Info("OffTime :" + std::to_string(offTime));
    SetOfflineDate(TimeMgr::GetTimeStamp(true));
    Send::SendMsg(SendType::OfflineTimeGain, {Payload::Long(offTime)});
    if (offTime >= showWindowTime && openOfflineWindow) openOfflineWindow(offTime);
}

std::int64_t OfflineMgr::CountOffTime() const {
    std::int64_t elapsed = m_offlineDate != 0 ? TimeMgr::GetTimeStamp(true) - m_offlineDate : 0;
    // Only the upper side is limited; a negative elapsed time passes through.
    return std::min(elapsed, OffTimeCap());
}

std::int64_t OfflineMgr::OffTimeCap() const {
    float capMinutes = CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime);
    // CEOs adding 10 minutes give 10 * 60 + 300 = 900 seconds.
    return static_cast<std::int64_t>(capMinutes * 60.0f + static_cast<float>(maxOffTime));
}

float OfflineMgr::GetOffTimeRewardMul() const {
    return rewardMul * (CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit) + 1.0f);
}

double OfflineMgr::CountBoostReward(double income, std::int64_t time) const {
    return CountBoostReward(income, time, BoostMgr::Instance().GetUseTimeDic());
}

double OfflineMgr::CountBoostReward(double income, std::int64_t time,
                                    std::span<const BoostUseTime> boosts) {
    if (time <= 0) return 0.0;
    double reward = 0.0;
    std::int64_t paidUpTo = 0;  // seconds of the absence already paid
    // Relies on the shortest-first order. With income 10, time 100 and boosts of 2 for 30 s and 3
    // for 60 s: 30 s at 5, 30 s at 3 and 40 s at 1 pay 1500 + 900 + 400 = 2800.
    for (std::size_t i = 0; i < boosts.size() && paidUpTo < time; ++i) {
        std::int64_t stretchEnd = std::min(time, boosts[i].seconds);
        // A boost ending together with an earlier one was already in that stretch's sum.
        if (stretchEnd <= paidUpTo) continue;
        float running = 0.0f;  // boosts i, i+1, ... are still running in this stretch
        for (std::size_t j = i; j < boosts.size(); ++j) running += boosts[j].multiple;
        reward +=
            static_cast<double>(running) * income * static_cast<double>(stretchEnd - paidUpTo);
        paidUpTo = stretchEnd;
    }
    reward += income * static_cast<double>(time - paidUpTo);
    return reward;
}

}  // namespace game
