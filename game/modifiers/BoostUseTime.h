#pragma once
// Seconds a boost still had at the last save, with the multiple it was paying.
#include <cstdint>

namespace game {

struct BoostUseTime {
    float multiple = 1.0f;
    std::int64_t seconds = 0;

    friend bool operator==(const BoostUseTime&, const BoostUseTime&) = default;
};

}  // namespace game
