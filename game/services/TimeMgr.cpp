/*
 * Counts minutes of play from frame times and turns the clock into stamps and text. Update gathers
 * seconds in countTime; at a full minute it stores the new total and then reports one minute of
 * mission progress. Init must run before that, or the first full minute would overwrite the stored
 * total with 1.
 */
#include "game/services/TimeMgr.h"

#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/refdata/enums/MissionType.h"

namespace game {

void TimeMgr::Init() {
    m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
}

void TimeMgr::SetCountMinute(int minutes) {
    m_countMinute = minutes;
    LocalSave::SetInt(COUNT_MINUTE_KEY, m_countMinute);
}

void TimeMgr::Update(bool earning) {
    // Time without income is not counted, but the seconds gathered so far stay and go on when
    // earning resumes.
    if (!earning) return;
    countTime += engine::Time::deltaTime();
    if (countTime < 60.0f) return;
    // The excess over the minute is dropped, not carried into the next one.
    countTime = 0.0f;
    SetCountMinute(m_countMinute + 1);
    Send::SendMsg(SendType::MissionValueAdd,
                  {Payload::Enum(MissionType::PlayTime), Payload::Double(1.0), Payload::Int(0)});
}

std::int64_t TimeMgr::GetTimeStamp(bool bflag) {
    double seconds = engine::Clock::NowUnixSeconds();
    double total = bflag ? seconds : seconds * 1000.0;
    return static_cast<std::int64_t>(std::nearbyint(total));  // default rounding: halves to even
}

std::string TimeMgr::GetTimeDesc() {
    std::time_t now = static_cast<std::time_t>(engine::Clock::NowUnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace game
