#pragma once
#include <cstdint>
#include <string>

#include "game/app/Singleton.h"

namespace game {

// Play minutes and the Unix time stamp every persisted timer uses.
class TimeMgr : public Singleton<TimeMgr> {
public:
    // Seconds (bflag true) or milliseconds since 1970-01-01 UTC, rounded halves to even.
    static std::int64_t GetTimeStamp(bool bflag);
    // Local date and time as text.
    static std::string GetTimeDesc();
};

}  // namespace game
