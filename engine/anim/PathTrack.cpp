/*
 * Moves a position along a polyline at even speed. Begin puts the current position in front of the
 * given points and sums the lengths; Apply needs those sums, so Begin has to run first.
 */
#include "engine/anim/PathTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

PathTrack::PathTrack(std::function<Vec3()> get, std::function<void(Vec3)> set,
                     std::vector<Vec3> points)
    : get_(std::move(get)), set_(std::move(set)), points_(std::move(points)) {}

void PathTrack::Begin() {
    points_.insert(points_.begin(), get_());
    reach_.assign(1, 0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i)
        reach_.push_back(reach_.back() + Distance(points_[i - 1], points_[i]));
}

void PathTrack::Apply(float easedProgress) {
    const float total = reach_.back();
    if (easedProgress >= 1.0f || total <= 0.0f) {
        set_(points_.back());
        return;
    }
    const float along = std::max(easedProgress, 0.0f) * total;
    // The first point reached beyond `along`; the segment ends there.
    const auto next = std::upper_bound(reach_.begin(), reach_.end(), along);
    const std::size_t end = static_cast<std::size_t>(next - reach_.begin());
    const float length = reach_[end] - reach_[end - 1];
    const float t = length > 0.0f ? (along - reach_[end - 1]) / length : 1.0f;
    set_(points_[end - 1] + (points_[end] - points_[end - 1]) * t);
}

}  // namespace engine
