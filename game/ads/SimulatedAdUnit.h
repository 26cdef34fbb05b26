#pragma once
// One advert unit of the desktop build's simulated advert source. It loads an advert as its
// readiness says: always, never, or by a fill-rate draw, retrying a failed draw later.
#include <string>

#include "engine/core/Routine.h"
#include "game/ads/SDKBundleSettings.h"

namespace game {

class SimulatedAdUnit {
public:
    explicit SimulatedAdUnit(std::string name) : name_(std::move(name)) {}
    SimulatedAdUnit(const SimulatedAdUnit&) = delete;
    SimulatedAdUnit& operator=(const SimulatedAdUnit&) = delete;

    void Configure(AdReadiness readiness, float retrySeconds);
    // Asks for an advert; a fill-rate unit that draws none tries again after the retry time.
    void Load();
    bool IsLoaded() const { return loaded_; }
    // The loaded advert is being shown; the unit is empty until the next Load.
    void Consume() { loaded_ = false; }

private:
    engine::Routine RetryLoad();

    std::string name_;
    AdReadiness readiness_;
    float retrySeconds_ = 10.0f;
    bool loaded_ = false;
    bool retryPending_ = false;
};

}  // namespace game
