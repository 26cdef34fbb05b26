/*
 * Runs two clocks, one for the cash gift and one for the chest, while fewer than maxShowCount
 * buttons are out. Offer counts the button and then sends the tip; the count comes down again when
 * TipGiftInfo::Recycle calls ChangeShowCount with -1. ReportDue reads the same clocks and limit as
 * m_Update, so a change to one must reach the other.
 */
#include "game/features/TipGift.h"

#include <algorithm>

#include "engine/core/FrameDemand.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/base/Payload.h"
#include "game/base/Send.h"

namespace game {

void TipGift::InitDic() {
    infoList.clear();
    for (const auto& [index, row] : RefTipGift::cacheMap)
        infoList.push_back(std::make_unique<TipGiftInfo>(this, row));
    // The extra 10 seconds last until the first draw, where m_Update sets giftTime back to
    // baseGiftTime.
    giftTime = baseGiftTime + 10.0f;
    goldTime = baseGoldTime;
}

void TipGift::ReportDue() const {
    if (curShowCount >= maxShowCount) return;
    engine::FrameDemand::InGameSeconds(std::min(giftTime - curTime, goldTime - curGoldTime));
}

void TipGift::m_Update() {
    if (curShowCount < maxShowCount) {
        const float delta = engine::Time::deltaTime();
        curTime += delta;
        if (curTime >= giftTime) {
            curTime = 0.0f;
            giftTime = baseGiftTime;
            RandomTip();
        }
        // If RandomTip has just filled the last place, ChangeShowCount has zeroed this clock, so
        // with ordinary frame times the chest does not come due as well and pass the limit.
        curGoldTime += delta;
        if (curGoldTime >= goldTime) {
            curGoldTime = 0.0f;
            RandomGold();
        }
    }
    for (const auto& tip : infoList) tip->m_Update();
}

void TipGift::RandomTip() {
    const float chance = firstGift ? 1.0f : 0.5f;
    const TipGiftType type =
        engine::Random::Value() <= chance ? TipGiftType::Cash : TipGiftType::None;
    TipGiftInfo* tip = GetGiftTip(type);
    if (!tip) return;
    firstGift = false;
    Offer(tip);
}

void TipGift::RandomGold() {
    goldTime = baseGoldTime - 50.0f;
    if (TipGiftInfo* tip = GetGiftTip(TipGiftType::GoldProduct)) Offer(tip);
}

void TipGift::ChangeShowCount(int count) {
    curShowCount += count;
    if (curShowCount >= maxShowCount) {
        curTime = 0.0f;
        curGoldTime = 0.0f;
    }
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType type) const {
    for (const auto& tip : infoList) {
        // The cast holds because InitDic puts nothing but TipGiftInfo objects into infoList.
        auto* gift = static_cast<TipGiftInfo*>(tip.get());
        if (gift->refTipGift.TipGiftType == type) return gift;
    }
    return nullptr;
}

void TipGift::Offer(TipGiftInfo* tip) {
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, {Payload::Ref<TipInfo>(tip)});
}

}  // namespace game
