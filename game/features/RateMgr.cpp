/*
 * Turns a ShowRate message into the rating window when its floor and level match floorLvDic; the
 * platform's dialog is a separate call.
 */
#include "game/features/RateMgr.h"

#include "engine/platform/RatingBridge.h"
#include "game/features/FeatureViews.h"

namespace game {

RateMgr::RateMgr() : floorLvDic{{1, 15}} {}

void RateMgr::Init() {
    subs_.Add(SendType::ShowRate, this, &RateMgr::OnShowRate);
}

void RateMgr::Clear() {
    subs_.Clear();
}

void RateMgr::OnShowRate(const Payload& payload) {
    ShowRateWindow(payload.Get<std::int32_t>(0), payload.Get<std::int32_t>(1));
}

void RateMgr::ShowRateWindow(int floorID, int lv) const {
    auto found = floorLvDic.find(floorID);
    // Equality, not a minimum: floor 1 opens it at 15, not at 14 or 16.
    if (found != floorLvDic.end() && found->second == lv) FeatureViews::Current().OpenRateWindow();
}

void RateMgr::ShowRate() const {
    engine::RatingBridge::Current().ShowRate();
}

}  // namespace game
