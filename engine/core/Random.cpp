/*
 * Draws uniform ints and floats from one shared state holding two Mersenne Twister engines and two
 * queues of scripted values. A game draw takes the front of its queue first and runs the engine
 * only when that queue is empty, so scripted draws leave the engine's sequence where it was.
 * Picture-only draws use the second engine. Both engines start from device entropy, so a
 * repeatable run must seed before its first draw.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <deque>
#include <random>

namespace engine {
namespace {
struct RandomState {
    std::mt19937 engine{std::random_device{}()};
    std::mt19937 looks{std::random_device{}()};
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
};
RandomState& State() {
    static RandomState state;
    return state;
}

// Uniform in [0, span] by rejection: the draws that would favour low values are thrown away.
std::uint32_t UniformUpTo(std::mt19937& engine, std::uint32_t span) {
    // A full span would wrap span + 1 to 0, and the modulo below would divide by zero.
    if (span == UINT32_MAX) return engine();
    const std::uint32_t count = span + 1;
    // The highest draw kept: for span 5 it is 4294967291, so the top 4 draws are redrawn and the 6
    // remainders stay equally likely.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % count + 1) % count;
    std::uint32_t drawn = engine();
    while (drawn > limit) drawn = engine();
    return drawn % count;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up neither a scripted int nor an engine draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    return RangeInclusive(minInclusive, maxExclusive - 1);
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    RandomState& state = State();
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    if (!state.scriptedInts.empty()) {
        int value = state.scriptedInts.front();
        state.scriptedInts.pop_front();
        return std::clamp(value, minInclusive, maxInclusive);
    }
    // Subtracted in 64 bits because INT_MAX - INT_MIN overflows an int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxInclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            UniformUpTo(state.engine, span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    RandomState& state = State();
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    if (!state.scriptedFloats.empty()) {
        float value = state.scriptedFloats.front();
        state.scriptedFloats.pop_front();
        return std::clamp(value, minInclusive, maxInclusive);
    }
    // 24 random bits over 2^24 - 1: both ends can be drawn, as the range promises.
    const float unit = static_cast<float>(state.engine() >> 8) / static_cast<float>(0xFFFFFF);
    // Float rounding can land just past an end, hence the clamp.
    return std::clamp(minInclusive + (maxInclusive - minInclusive) * unit, minInclusive,
                      maxInclusive);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

float Random::LooksRange(float minInclusive, float maxInclusive) {
    RandomState& state = State();
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    const float unit = static_cast<float>(state.looks() >> 8) / static_cast<float>(0xFFFFFF);
    return std::clamp(minInclusive + (maxInclusive - minInclusive) * unit, minInclusive,
                      maxInclusive);
}

void Random::Seed(std::uint32_t seed) {
    State().engine.seed(seed);
    // The XOR starts the second engine elsewhere, so the two sequences differ under one seed.
    State().looks.seed(seed ^ 0x9E3779B9u);
}

std::uint32_t Random::SeedFromDevice() {
    const std::uint32_t seed = std::random_device{}();
    Seed(seed);
    return seed;
}

void Random::ScriptInts(std::vector<int> values) {
    // Replaces ints still queued from an earlier script; queued floats stay.
    State().scriptedInts.assign(values.begin(), values.end());
}

void Random::ScriptFloats(std::vector<float> values) {
    State().scriptedFloats.assign(values.begin(), values.end());
}

void Random::ClearScript() {
    State().scriptedInts.clear();
    State().scriptedFloats.clear();
}

}  // namespace engine
