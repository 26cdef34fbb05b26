#pragma once
// A position moved along straight segments: from where it is when the tween begins through
// each point in turn, at an even speed over the whole length (a long segment takes longer
// than a short one). Overshooting curves stop at the ends of the path.
#include <functional>
#include <vector>

#include "engine/anim/TweenTrack.h"
#include "engine/scene/Vec3.h"

namespace engine {

class PathTrack final : public TweenTrack {
public:
    PathTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> points);

    void Begin() override;
    void Apply(float easedProgress) override;

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    std::vector<Vec3> points_;  // the start, then the given points
    std::vector<float> reach_;  // path length from the start to each point
};

}  // namespace engine
