/*
 * Turns the engine clock's Unix seconds into rounded stamps or local date text.
 */
#include "game/app/TimeMgr.h"

#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"

namespace game {

std::int64_t TimeMgr::GetTimeStamp(bool bflag) {
    double seconds = engine::Clock::NowUnixSeconds();
    double total = bflag ? seconds : seconds * 1000.0;
    return static_cast<std::int64_t>(std::nearbyint(total));  // default rounding: halves to even
}

std::string TimeMgr::GetTimeDesc() {
    // The cast drops the fraction: at 10.7 seconds the text shows second 10, while
    // GetTimeStamp(true) gives 11.
    std::time_t now = static_cast<std::time_t>(engine::Clock::NowUnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace game
