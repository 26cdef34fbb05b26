#pragma once
// The timed income multipliers: the stock of boost items, one timer per boost type, the total
// multiplier of the running types, and the clock that paces the flying reward.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"
#include "game/modifiers/BoostInfo.h"
#include "game/modifiers/BoostTimer.h"
#include "game/modifiers/BoostUseTime.h"

namespace game {

class BoostMgr : public Singleton<BoostMgr> {
public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.0f;

    // Builds the stock and the timers from the boost table and the store, computes the total
    // and listens for SaveGame and HideFlyReward.
    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() {}
    // Per frame, after the factories: the timers, then the flying-reward clock.
    void Update();

    // The total multiplier; 1 while no boost runs.
    float GetTotalMul() const { return TotalMul > 0.0f ? TotalMul : 1.0f; }
    // Sum of the running types' multiples (1 when none runs); TotalBoostMulChange on a change.
    void SetTotalMul();
    // Runs the type `time` seconds longer; nothing for a type without a timer.
    void AddTime(BoostType type, std::int64_t time);
    // One more item of the row with that Index, used at once with `use`.
    void AddBoost(int index, bool use);
    BoostInfo* GetInfo(int index);
    BoostTimer* GetTimer(BoostType type);
    // Stamps every timer with the save time.
    void QuitGame();
    // Per type with time left at the last save: its multiple and those seconds, shortest first
    // (ties in type order). Types sharing a multiple each keep their own entry.
    std::vector<BoostUseTime> GetUseTimeDic() const;
    // "x" and the total for the top panel ("x7", "x2.5"); none while no boost runs.
    std::optional<std::string> GetBoostMulDes() const;

    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
    bool IsShowFly = false;
    float TotalMul = 0.0f;
    float curShowFlyTime = 0.0f;

private:
    void InitList();
    void UpdateFlyTime();
    void OnSaveGame(const Payload& payload);
    void OnHideFlyReward(const Payload& payload);
    Subscriptions subs_;
};

}  // namespace game
