/*
 * Gathers one frame's requests into the earliest due time, which BeginFrame resets to nothing due.
 */
#include "engine/core/FrameDemand.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
double due = FrameDemand::kNothingDue;
bool atOnce = false;
}  // namespace

void FrameDemand::EveryFrame() {
    due = 0.0;
}

void FrameDemand::AtOnce() {
    due = 0.0;
    atOnce = true;
}

void FrameDemand::InGameSeconds(double seconds) {
    const float scale = Time::timeScale();
    // At a time scale of 0.5, 2 game seconds are 4 real ones.
    if (scale > 0.0f) InRealSeconds(seconds / scale);
}

void FrameDemand::InRealSeconds(double seconds) {
    // A later request never postpones an earlier one.
    due = std::min(due, std::max(seconds, 0.0));
}

void FrameDemand::BeginFrame() {
    due = kNothingDue;
    atOnce = false;
}

double FrameDemand::SecondsUntilDue() {
    return due;
}

bool FrameDemand::AtOnceAsked() {
    return atOnce;
}

}  // namespace engine
