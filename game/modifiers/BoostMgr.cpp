/*
 * Connects the boost items to the timers that run them and derives one income multiplier from the
 * timers in use. Init builds the timers before it takes the total, and later the timers call
 * SetTotalMul themselves when they are extended or run out. Update ticks the timers and then a
 * separate clock that announces the flying reward. SaveGame stamps the timers, and GetUseTimeDic
 * measures the time left from those stamps.
 */
#include "game/modifiers/BoostMgr.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "game/base/Send.h"
#include "game/economy/FactoryMgr.h"

namespace game {

void BoostMgr::Init() {
    InitList();
    // CountTime marks a boost still running from an earlier session as in use without summing, so
    // the total is taken here, once every timer is in the list.
    SetTotalMul();
    InitMsg();
}

void BoostMgr::InitList() {
    infoList.clear();
    timerList.clear();
    for (const auto& [key, row] : RefBoost::cacheMap)
        infoList.push_back(std::make_unique<BoostInfo>(row));
    for (const auto& entry : EnumTraits<BoostType>::kValues) {
        auto timer = std::make_unique<BoostTimer>(entry.value);
        // The first row found for the type supplies the multiple and the icon; a type without a
        // row keeps a multiple of 1 and an empty icon.
        for (const auto& [key, row] : RefBoost::cacheMap) {
            if (row.BoostType != entry.value) continue;
            timer->multiple = row.Multiple;
            timer->iconStr = row.IconStr;
            break;
        }
        timer->CountTime();
        timerList.push_back(std::move(timer));
    }
}

void BoostMgr::InitMsg() {
    subs_.Add(SendType::SaveGame, this, &BoostMgr::OnSaveGame);
    subs_.Add(SendType::HideFlyReward, this, &BoostMgr::OnHideFlyReward);
}

void BoostMgr::ClearMsg() {
    subs_.Clear();
}

void BoostMgr::Update() {
    for (auto& timer : timerList) timer->Update();
    if (FactoryMgr::Instance().GetUnlcokFloorCount() >= 1) UpdateFlyTime();
}

void BoostMgr::UpdateFlyTime() {
    // The clock stands still while a reward is out, so the 60 seconds run from its hiding, not
    // from its showing.
    if (IsShowFly) return;
    curShowFlyTime += engine::Time::deltaTime();
    if (curShowFlyTime < MAX_SHOW_FLY_TIME) return;
    curShowFlyTime = 0.0f;
    IsShowFly = true;
    Send::SendMsg(SendType::ShowFlyReward);
}

void BoostMgr::SetTotalMul() {
    float sum = 0.0f;
    for (const auto& timer : timerList)
        if (timer->inUse) sum += timer->multiple;
    // Multiples are added, not multiplied: 2 and 5 running together give 7. An empty sum becomes
    // 1, so income is left as it is.
    float value = sum == 0.0f ? 1.0f : sum;
    if (value == TotalMul) return;
    TotalMul = value;
    Send::SendMsg(SendType::TotalBoostMulChange);
}

void BoostMgr::AddTime(BoostType type, std::int64_t time) {
    if (BoostTimer* timer = GetTimer(type)) timer->AddTime(time);
}

void BoostMgr::AddBoost(int index, bool use) {
    BoostInfo* info = GetInfo(index);
    if (!info) return;
    info->Add();
    // The item goes into stock first even when it is used at once, because Use refuses to spend
    // more than is owned.
    if (use) info->Use(1);
}

BoostInfo* BoostMgr::GetInfo(int index) {
    for (auto& info : infoList)
        if (info->index == index) return info.get();
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) {
    for (auto& timer : timerList)
        if (timer->type == type) return timer.get();
    return nullptr;
}

void BoostMgr::QuitGame() {
    for (auto& timer : timerList) timer->QuitGame();
}

std::vector<BoostUseTime> BoostMgr::GetUseTimeDic() const {
    std::vector<BoostUseTime> entries;
    for (const auto& timer : timerList)
        if (std::int64_t left = timer->GetChange(); left > 0)
            entries.push_back({timer->multiple, left});
    // OfflineMgr::CountBoostReward takes every entry from the current one on as still running,
    // which holds only when the shorter times come first.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const BoostUseTime& a, const BoostUseTime& b) { return a.seconds < b.seconds; });
    return entries;
}

std::optional<std::string> BoostMgr::GetBoostMulDes() const {
    if (TotalMul <= 1.0f) return std::nullopt;
    return "x" + engine::FormatGeneral(TotalMul, 7);
}

void BoostMgr::OnSaveGame(const Payload& /*payload*/) {
    QuitGame();
}

void BoostMgr::OnHideFlyReward(const Payload& /*payload*/) {
    IsShowFly = false;
}

}  // namespace game
