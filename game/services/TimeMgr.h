#pragma once
#include <cstdint>
#include <string>

#include "game/base/Singleton.h"

namespace game {

// Play minutes and the Unix time stamp every persisted timer uses.
class TimeMgr : public Singleton<TimeMgr> {
public:
    static constexpr const char* COUNT_MINUTE_KEY = "CountMinute";

    void Init();
    // Counts play minutes while the player earns anything (earning: the factories' total income
    // is not 0); called every frame.
    void Update(bool earning);

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int minutes);

    // Seconds (bflag true) or milliseconds since 1970-01-01 UTC, rounded halves to even.
    static std::int64_t GetTimeStamp(bool bflag);
    // Local date and time as text.
    static std::string GetTimeDesc();

    int m_countMinute = 0;
    float countTime = 0.0f;
};

}  // namespace game
