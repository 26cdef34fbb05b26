#pragma once
// The running time of one boost type. End times are absolute clock seconds, so a boost keeps
// running while the game is closed.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/refdata/enums/BoostType.h"

namespace game {

class BoostTimer {
public:
    static constexpr std::string_view TOTAL_TIME_KEY = "BoostTotalTime_";
    static constexpr std::string_view LAST_TIME_KEY = "BoostLastTime_";

    // Reads the stored end and save times of the type. A damaged stored time reads as 0, one out
    // of range as the nearest time the game can have written.
    explicit BoostTimer(BoostType timerType);

    std::int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(std::int64_t time);
    std::int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(std::int64_t time);

    // Per frame: while running, re-checks the timer once a second.
    void Update();
    // Runs the type `addTime` seconds longer, from now when it had stopped; an end past what a
    // time can hold is held at the furthest.
    void AddTime(std::int64_t addTime);
    // Starts or stops the type against the clock and reports the seconds left (BoostTime).
    void CountTime();
    // Stamps the save time.
    void QuitGame();
    // Seconds the type still had at the last save; 0 when never saved or already over then.
    std::int64_t GetChange() const;

    const BoostType type;
    std::string iconStr;
    std::int64_t OffestTime = 0;
    float multiple = 1.0f;
    float curTime = 0.0f;
    float refreshTime = 1.0f;
    bool inUse = false;

private:
    std::int64_t m_totalTime = 0;
    std::int64_t m_lastTime = 0;
};

}  // namespace game
