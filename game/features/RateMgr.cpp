#include "game/features/RateMgr.h"

#include "engine/platform/RatingBridge.h"
#include "game/base/BroadcastCallBack.h"
#include "game/base/Send.h"
#include "game/features/FeatureViews.h"

namespace game {

RateMgr::RateMgr() : floorLvDic{{1, 15}} {}

void RateMgr::Init() {
    Send::RegisterMsg(SendType::ShowRate, BroadcastCallBack::Bind(this, &RateMgr::OnShowRate));
}

void RateMgr::Clear() {
    Send::UnregisterMsg(SendType::ShowRate, BroadcastCallBack::Bind(this, &RateMgr::OnShowRate));
}

void RateMgr::OnShowRate(const Payload& payload) {
    ShowRateWindow(payload.Get<std::int32_t>(0), payload.Get<std::int32_t>(1));
}

void RateMgr::ShowRateWindow(int floorID, int lv) const {
    auto found = floorLvDic.find(floorID);
    if (found != floorLvDic.end() && found->second == lv) FeatureViews::Current().OpenRateWindow();
}

void RateMgr::ShowRate() const {
    engine::RatingBridge::Current().ShowRate();
}

}  // namespace game
