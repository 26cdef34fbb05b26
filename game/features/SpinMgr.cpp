#include "game/features/SpinMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/base/Payload.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyType.h"

namespace game {

void SpinMgr::Init() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, row] : RefSpin::cacheMap) {
        infoList.push_back(std::make_unique<SpinInfo>(row));
        totalProbability += row.Probability;
    }
}

int SpinMgr::GetSpinIndex() const {
    if (infoList.empty()) return 0;
    // Weights that add up to nothing draw 1, which no row reaches.
    const int drawn = engine::Random::RangeInclusive(1, std::max(1, totalProbability));
    int sum = 0;
    for (const auto& info : infoList) {
        sum += info->refSpin.Probability;
        if (sum >= drawn) return info->refSpin.Index;
    }
    return infoList.back()->refSpin.Index;
}

SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const auto& info : infoList)
        if (info->refSpin.Index == index) return info.get();
    return nullptr;
}

int SpinMgr::DrawSpin() const {
    const int index = GetSpinIndex();
    engine::Log::Info("Get Spin: " + std::to_string(index));
    return index;
}

void SpinMgr::PaySpin(int index, engine::Vec3 from) const {
    const SpinInfo* info = GetSpinInfo(index);
    // Only an empty spin table draws an Index without a slice.
    if (!info) {
        engine::Log::Error("SpinInfo is null: " + std::to_string(index));
        return;
    }
    info->GetReward();
    if (info->refSpin.RewardType == RewardType::Diamond)
        Send::SendMsg(SendType::ShowFlyCoin,
                      {Payload::Enum(CurrencyType::Diamond), Payload::Vector(from),
                       Payload::Int(static_cast<int>(info->GetRewardValue()))});
    else
        Send::SendMsg(SendType::ShowFlyCoin,
                      {Payload::Enum(CurrencyType::Cash), Payload::Vector(from), Payload::Int(20)});
}

float SpinMgr::SegmentAngle(int i, int count) {
    return -360.0f / static_cast<float>(count) * i;
}

float SpinMgr::SpinDelta(float segmentAngle, float current) {
    // The wheel's angle grows by about three turns a spin; read on the dial, so that a later
    // spin never turns the wheel backwards.
    float dial = std::fmod(current, 360.0f);
    if (dial < 0.0f) dial += 360.0f;
    return (-segmentAngle - dial) + EXTRA_TURN_DEGREES;
}

}  // namespace game
