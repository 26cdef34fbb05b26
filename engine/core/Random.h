#pragma once
// Uniform random numbers from one seeded generator: every random draw of the game comes from
// here, so a seed and the player's input repeat a session (a recording's replay). The draws
// are computed here rather than by the standard library's distributions, whose results
// differ between library versions. Tests can script the next draws.
#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // An int in [minInclusive, maxInclusive].
    static int RangeInclusive(int minInclusive, int maxInclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    // A float in [minInclusive, maxInclusive] from a generator of its own, for what only
    // changes the picture (an earn number's spread): how often the screen shows such things
    // never moves the game's own draws. Seed() seeds it too; scripts do not reach it.
    static float LooksRange(float minInclusive, float maxInclusive);

    static void Seed(std::uint32_t seed);
    // Seeds from the system's entropy and returns the seed (a recording writes it down).
    static std::uint32_t SeedFromDevice();

    // Test hook: the next int draws return these values in order (clamped into the asked
    // range), the next float draws these; once used up, draws are random again.
    static void ScriptInts(std::vector<int> values);
    static void ScriptFloats(std::vector<float> values);
    static void ClearScript();
};

}  // namespace engine
