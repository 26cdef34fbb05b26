#include "engine/core/Random.h"

#include <algorithm>
#include <deque>
#include <random>

namespace engine {
namespace {
struct RandomState {
    std::mt19937 engine{std::random_device{}()};
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
};
RandomState& State() {
    static RandomState state;
    return state;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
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
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(state.engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    RandomState& state = State();
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    if (!state.scriptedFloats.empty()) {
        float value = state.scriptedFloats.front();
        state.scriptedFloats.pop_front();
        return std::clamp(value, minInclusive, maxInclusive);
    }
    float unit = std::generate_canonical<float, 24>(state.engine);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

void Random::Seed(std::uint32_t seed) {
    State().engine.seed(seed);
}

void Random::ScriptInts(std::vector<int> values) {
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
