/*
 * Keeps each track's keys sorted by time and blends between the two keys around a requested time.
 */
#include "engine/anim/AnimClip.h"

#include <algorithm>

namespace engine {

void AnimTrack::AddKey(float time, Vec3 value) {
    // upper_bound puts a key after those with an equal time, so keys sharing a time stay in the
    // order they were added.
    const auto at = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimKey& key) { return t < key.time; });
    keys.insert(at, AnimKey{time, value});
}

Vec3 AnimTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave only times strictly between the first and last key, so next has a
    // key before it and the divisor below is above zero.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AnimKey& key) { return t < key.time; });
    const AnimKey& from = *(next - 1);
    const AnimKey& to = *next;
    // With keys at 1 s and 3 s, time 1.5 gives (1.5 - 1) / 2 = 0.25 before easing.
    const float k = Evaluate(ease, (time - from.time) / (to.time - from.time));
    return from.value + (to.value - from.value) * k;
}

float AnimClip::Length() const {
    float length = 0.0f;
    for (const AnimTrack& track : tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

}  // namespace engine
