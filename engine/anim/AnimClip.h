#pragma once
// A short keyed animation: tracks that each move one property of one object through timed
// key values. An Animator plays one clip per state.
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/scene/Vec3.h"

namespace engine {

enum class AnimProperty {
    Position,   // local position
    Scale,      // local scale
    RotationZ,  // local z rotation in degrees; the key value's x
    Alpha,      // the object's group opacity (CanvasGroup); the key value's x
};

struct AnimKey {
    float time = 0.0f;  // seconds from the start of the clip
    Vec3 value;
};

struct AnimTrack {
    // The animated object: a child path below the animator's object ("Root/icon"), or empty
    // for the animator's object itself.
    std::string path;
    AnimProperty property = AnimProperty::Scale;
    // The curve between two neighbouring keys.
    Ease ease = Ease::Linear;
    // In time order (AddKey keeps them so).
    std::vector<AnimKey> keys;

    void AddKey(float time, Vec3 value);
    // The first key's value before it, the last key's after it, eased blends between.
    Vec3 Sample(float time) const;
};

struct AnimClip {
    std::vector<AnimTrack> tracks;
    // Starts again from 0 at its end instead of holding the last keys.
    bool loop = false;

    // The time of the latest key over all tracks.
    float Length() const;
};

}  // namespace engine
