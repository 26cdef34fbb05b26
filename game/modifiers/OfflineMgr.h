#pragma once
// Earnings for the time the game was closed: records when the player left, measures and caps
// the time away on return and announces it (OfflineTimeGain); the factories credit it with
// the reward multiplier and the boost-aware income below.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "game/base/Singleton.h"
#include "game/modifiers/BoostUseTime.h"

namespace game {

class OfflineMgr : public Singleton<OfflineMgr> {
public:
    static constexpr std::string_view OFFLINE_DATE_KEY = "OfflineDate";

    // Reads the stored leaving time (a damaged one reads as 0, one out of range as the nearest
    // time the game can have written).
    void Init();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}

    // true on focus loss and quit (stores the time), false on return and on entering the main
    // state (measures, stores and announces the time away). Ignored before Init.
    void OnPause(bool pause);
    // Seconds away, capped at OffTimeCap(). Negative when the clock was set back.
    std::int64_t CountOffTime() const;
    // The most seconds away that count: 300 s plus the AwayTime minutes of the CEOs.
    std::int64_t OffTimeCap() const;
    // Share of normal income paid for time away: 0.1, raised by the AwayProfit CEOs.
    float GetOffTimeRewardMul() const;
    // Income over `time` seconds with the boosts that were running at the last save.
    double CountBoostReward(double income, std::int64_t time) const;
    // The same over given boosts, shortest first. Every second is paid once, at the sum of the
    // multiples of the boosts still running then (1 once all have ended); nothing for
    // `time` <= 0.
    static double CountBoostReward(double income, std::int64_t time,
                                   std::span<const BoostUseTime> boosts);

    std::int64_t OfflineDate() const { return m_offlineDate; }
    // Seconds the player was away at the last return, before the cap (0 on a first start).
    std::int64_t lastAwaySeconds = 0;
    void SetOfflineDate(std::int64_t date);

    // Opens the offline window with the seconds away; the screens install it. Called after
    // the factories were credited, for absences of at least showWindowTime.
    std::function<void(std::int64_t)> openOfflineWindow;

    bool hasInit = false;
    int maxOffTime = 300;
    int showWindowTime = 300;
    float rewardMul = 0.1f;

private:
    std::int64_t m_offlineDate = 0;
};

}  // namespace game
