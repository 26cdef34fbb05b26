/*
 * Keeps the end of one boost type as an absolute clock second and derives the seconds left by
 * subtracting the current clock. Update paces CountTime, which compares the two and reports;
 * AddTime pushes the end out. Both tell BoostMgr to recompute its total when the running types
 * change, and both setters write to the store at once.
 */
#include "game/modifiers/BoostTimer.h"

#include <limits>

#include "engine/core/Time.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/modifiers/BoostMgr.h"
#include "game/services/TimeMgr.h"

namespace game {
namespace {

std::string Key(std::string_view prefix, BoostType type) {
    return std::string(prefix) + EnumName(type);
}

std::int64_t Now() {
    return TimeMgr::GetTimeStamp(true);
}

// Absurd item counts stop at the furthest end a time can hold rather than wrap round.
std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Subtracting from the limit keeps the test itself from overflowing.
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

}  // namespace

BoostTimer::BoostTimer(BoostType timerType) : type(timerType) {
    m_totalTime = LocalSave::GetTime(Key(TOTAL_TIME_KEY, type), Now());
    m_lastTime = LocalSave::GetTime(Key(LAST_TIME_KEY, type), Now());
}

void BoostTimer::SetTotalTime(std::int64_t time) {
    m_totalTime = time;
    LocalSave::SetLong(Key(TOTAL_TIME_KEY, type), time);
}

void BoostTimer::SetLastTime(std::int64_t time) {
    m_lastTime = time;
    LocalSave::SetLong(Key(LAST_TIME_KEY, type), time);
}

void BoostTimer::Update() {
    if (!inUse) return;
    curTime += engine::Time::deltaTime();
    if (curTime < refreshTime) return;
    curTime = 0.0f;
    CountTime();
}

void BoostTimer::AddTime(std::int64_t addTime) {
    std::int64_t now = Now();
    // A stopped type restarts from now: at clock 1000, adding 60 ends at 1060, and GetChange gives
    // 60 because the save time moved too.
    if (m_totalTime <= now) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(SaturatedAdd(m_totalTime, addTime));
    // Set before SetTotalMul, which sums only running types.
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}

void BoostTimer::CountTime() {
    if (m_totalTime > Now()) {
        inUse = true;
    } else if (inUse) {
        inUse = false;
        BoostMgr::Instance().SetTotalMul();
    }
    OffestTime = m_totalTime - Now();
    Send::SendMsg(SendType::BoostTime,
                  {Payload::Enum(type), Payload::Long(OffestTime), Payload::Float(multiple)});
}

void BoostTimer::QuitGame() {
    SetLastTime(Now());
}

std::int64_t BoostTimer::GetChange() const {
    // Without this, a save time of 0 would turn the whole absolute end into seconds left.
    if (m_lastTime == 0) return 0;
    std::int64_t left = m_totalTime - m_lastTime;
    return left > 0 ? left : 0;
}

}  // namespace game
