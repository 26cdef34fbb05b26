/*
 * Keeps the owned count of one boost item in memory and in the local save, and turns spent items
 * into running time. Use lowers the stock through SetBoostBackpack, which stores and announces it,
 * before BoostMgr adds the time.
 */
#include "game/modifiers/BoostInfo.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/modifiers/BoostMgr.h"

namespace game {

BoostInfo::BoostInfo(const RefBoost& row) : refBoost(row), index(row.Index) {
    m_boostBackpack =
        LocalSave::GetIntInRange(SaveKeys::PrefixId(BOOST_BACKPACK_KEY, index), 0, 0, INT_MAX);
}

void BoostInfo::SetBoostBackpack(int count) {
    m_boostBackpack = count;
    LocalSave::SetInt(SaveKeys::PrefixId(BOOST_BACKPACK_KEY, index), count);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
    // Refused as a whole: with 2 owned, Use(3) spends nothing and adds no time.
    if (count > m_boostBackpack) {
        engine::Log::Error("Not much boost_" + std::to_string(index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    // Widened before multiplying, so a large count cannot overflow into a negative time.
    BoostMgr::Instance().AddTime(refBoost.BoostType, std::int64_t{refBoost.Time} * count);
}

void BoostInfo::Add() {
    SetBoostBackpack(m_boostBackpack + 1);
}

}  // namespace game
