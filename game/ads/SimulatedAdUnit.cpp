/*
 * Decides whether a simulated advert is loaded and, after a failed draw, runs a routine that waits
 * and draws again.
 */
#include "game/ads/SimulatedAdUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/base/CoDelegator.h"

namespace game {

void SimulatedAdUnit::Configure(AdReadiness readiness, float retrySeconds) {
    readiness_ = readiness;
    retrySeconds_ = retrySeconds;
}

void SimulatedAdUnit::Load() {
    switch (readiness_.mode) {
        case AdReadiness::Mode::Always:
            loaded_ = true;
            return;
        case AdReadiness::Mode::Never:
            loaded_ = false;
            return;
        case AdReadiness::Mode::FillRate:
            break;
    }
    // At a fill rate of 0.25 a draw of 0.2 loads an advert and one of 0.3 does not.
    loaded_ = engine::Random::Value() < readiness_.fillRate;
    if (loaded_ || retryPending_) return;
    engine::Log::Info("ADS: no " + name_ + " advert to load; trying again later");
    retryPending_ = true;
    CoDelegator::StartRoutine(ENGINE_ROUTINE(RetryLoad()));
}

engine::Routine SimulatedAdUnit::RetryLoad() {
    co_await engine::WaitRealSeconds{retrySeconds_};
    // Cleared before Load, which would otherwise see a retry pending and start no further one
    // after another failed draw.
    retryPending_ = false;
    if (!loaded_) Load();
}

}  // namespace game
