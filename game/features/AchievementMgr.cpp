/*
 * Turns game messages into lifetime counters, and the counters into achievements. A handler
 * updates record_, either by adding an amount or by recounting the farm, and where a group reads
 * that counter it calls Check. Check moves rows from Doing to Earned; Collect moves them on to
 * Collected and pays. states_ runs parallel to the achievement table and waiting_ is its number of
 * Earned entries, so a change to one must be matched in the other. Init fills both before it runs
 * the first checks and subscribes.
 */
#include "game/features/AchievementMgr.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/refdata/enums/MissionType.h"

namespace game {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// The row's place in the table, or -1.
int PlaceOf(int index) {
    // Init pushes one state per row in this same order, so the offset is also the position in
    // states_.
    const auto& rows = RefAchievement::cacheMap;
    auto found = rows.find(index);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

void AchievementMgr::Init() {
    record_.Load();
    states_.clear();
    waiting_ = 0;
    sessionCash_ = 0.0;
    startCounted_ = false;
    // OnDiamondChange measures from this balance; starting at zero would book the diamonds already
    // owned as earned.
    diamonds_ = CurrencyMgr::Instance().Diamond();
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        const int stored = LocalSave::GetIntInRange(SaveKeys::Achievement(index), 0, 0, 2);
        states_.push_back(static_cast<AchievementState>(stored));
        if (states_.back() == AchievementState::Earned) ++waiting_;
    }
    record_.Add(RecordCounter::Sessions, 1.0);
    // CountDay may run a check of its own, which needs states_ complete.
    CountDay();
    // Earns goals that the loaded or derived record has already passed, without waiting for the
    // next message of their group.
    for (const auto& entry : EnumTraits<AchievementGroup>::kValues) Check(entry.value);

    subs_.Add(SendType::MissionValueAdd, this, &AchievementMgr::OnMissionValueAdd);
    subs_.Add(SendType::FloorUnlock, this, &AchievementMgr::OnFloorUnlock);
    subs_.Add(SendType::OnSkinUnlock, this, &AchievementMgr::OnSkinUnlock);
    subs_.Add(SendType::FloorPrestigeUpgrade, this, &AchievementMgr::OnPrestige);
    subs_.Add(SendType::TrySetTotalSecondIncome, this, &AchievementMgr::OnIncome);
    subs_.Add(SendType::CEOUpgrade, this, &AchievementMgr::OnCEOUpgrade);
    subs_.Add(SendType::MissionComplete, this, &AchievementMgr::OnMissionComplete);
    subs_.Add(SendType::DiamondChange, this, &AchievementMgr::OnDiamondChange);
    subs_.Add(SendType::OfflineTimeGain, this, &AchievementMgr::OnOfflineTimeGain);
}

void AchievementMgr::ClearMsg() {
    subs_.Clear();
}

RecordCounter AchievementMgr::CounterOf(AchievementGroup group) {
    switch (group) {
        case AchievementGroup::Floors:
            return RecordCounter::FloorsOpened;
        case AchievementGroup::Levels:
            return RecordCounter::LevelsBought;
        case AchievementGroup::Ranks:
            return RecordCounter::Ranks;
        case AchievementGroup::Merges:
            return RecordCounter::Merges;
        case AchievementGroup::Skins:
            return RecordCounter::Skins;
        case AchievementGroup::Income:
            return RecordCounter::BestIncome;
        case AchievementGroup::CEOLevels:
            return RecordCounter::CEOLevels;
        case AchievementGroup::Missions:
            return RecordCounter::Missions;
        case AchievementGroup::Days:
            return RecordCounter::DaysPlayed;
        case AchievementGroup::Returns:
            return RecordCounter::Returns;
    }
    return RecordCounter::FloorsOpened;
}

double AchievementMgr::Progress(const RefAchievement& row) const {
    return record_.Get(CounterOf(row.AchievementGroup));
}

AchievementState AchievementMgr::State(int index) const {
    // An unknown index, or one asked for before Init, reads as Doing, which Collect refuses.
    const int place = PlaceOf(index);
    return place < 0 || place >= static_cast<int>(states_.size()) ? AchievementState::Doing
                                                                  : states_[place];
}

bool AchievementMgr::Collect(int index) {
    if (State(index) != AchievementState::Earned) return false;
    const RefAchievement* row = RefAchievement::GetRef(index);
    if (!row) return false;
    // Marked and saved before paying, so a listener that calls Collect for the same index finds it
    // taken. The row is looked up first, because without it there is no reward to pay and the
    // state must stay as it is.
    SetState(index, AchievementState::Collected);
    --waiting_;
    CurrencyMgr::Instance().AddDiamond(row->Reward);
    Send::SendMsg(SendType::AddAchievement, {Payload::Int(index)});
    return true;
}

void AchievementMgr::SetState(int index, AchievementState state) {
    const int place = PlaceOf(index);
    if (place < 0 || place >= static_cast<int>(states_.size())) return;
    states_[place] = state;
    LocalSave::SetInt(SaveKeys::Achievement(index), static_cast<int>(state));
}

void AchievementMgr::Check(AchievementGroup group) {
    const double value = record_.Get(CounterOf(group));
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        // One pass can earn several rows: with goals 10 and 50, a counter at 60 earns both and
        // sends two messages.
        if (row.AchievementGroup != group || value < row.Goal) continue;
        // Earned and Collected rows are passed over, so waiting_ grows once per row and a counter
        // that later falls takes nothing back.
        if (State(index) != AchievementState::Doing) continue;
        SetState(index, AchievementState::Earned);
        ++waiting_;
        Send::SendMsg(SendType::AchievementCanComplete, {Payload::Int(index)});
    }
}

// A new UTC calendar day of play counts once.
void AchievementMgr::CountDay() {
    // Whole days since the Unix epoch: seconds 172800 to 259199 all give day 2.
    const double day = std::floor(engine::Clock::NowUnixSeconds() / kSecondsPerDay);
    // DaysPlayed above zero shows that LastDay holds a counted day and not its initial 0.
    if (record_.Get(RecordCounter::DaysPlayed) > 0 && record_.Get(RecordCounter::LastDay) == day)
        return;
    record_.Set(RecordCounter::LastDay, day);
    if (record_.Add(RecordCounter::DaysPlayed, 1.0)) Check(AchievementGroup::Days);
}

void AchievementMgr::OnMissionValueAdd(const Payload& payload) {
    const auto type = payload.Get<MissionType>(0);
    const double value = payload.Get<double>(1);
    if (type == MissionType::Earn && value > 0.0) {
        record_.Add(RecordCounter::CashEarned, value);
        sessionCash_ += value;
    } else if (type == MissionType::PlayTime) {
        record_.Add(RecordCounter::PlaySeconds, 60.0 * value);
        // Lets a session that runs past midnight UTC count the new day without a restart.
        CountDay();
    }
}

void AchievementMgr::OnFloorUnlock(const Payload&) {
    // Recounted from the floors, so a repeated message cannot inflate it; the floor must already
    // be open when the message is sent. Merges is not recounted here and grows by one per message.
    if (record_.Set(RecordCounter::FloorsOpened, FarmRecord::OpenFloors()))
        Check(AchievementGroup::Floors);
    record_.Add(RecordCounter::Merges, 1.0);
    Check(AchievementGroup::Merges);
}

void AchievementMgr::OnSkinUnlock(const Payload&) {
    if (record_.Set(RecordCounter::Skins, FarmRecord::SkinCount())) Check(AchievementGroup::Skins);
    // A new skin counts as a merge just as a new floor does, so one of each adds two.
    record_.Add(RecordCounter::Merges, 1.0);
    Check(AchievementGroup::Merges);
}

void AchievementMgr::OnPrestige(const Payload&) {
    if (record_.Raise(RecordCounter::Ranks, FarmRecord::RankCount()))
        Check(AchievementGroup::Ranks);
}

// Sent after every level bought. FactoryMgr listened first (it starts earlier), so the
// farm's income is summed again already.
void AchievementMgr::OnIncome(const Payload&) {
    if (record_.Raise(RecordCounter::LevelsBought, FarmRecord::LevelsBoughtFromFloors()))
        Check(AchievementGroup::Levels);
    const double income = std::floor(FactoryMgr::Instance().FactorysPerSecondIncome);
    // Only a new best is kept: after 1234.9, stored as 1234, an income of 900 changes nothing.
    if (record_.Raise(RecordCounter::BestIncome, income)) Check(AchievementGroup::Income);
}

void AchievementMgr::OnCEOUpgrade(const Payload&) {
    if (record_.Raise(RecordCounter::CEOLevels, FarmRecord::CEOLevelCount()))
        Check(AchievementGroup::CEOLevels);
}

void AchievementMgr::OnMissionComplete(const Payload&) {
    record_.Add(RecordCounter::Missions, 1.0);
    Check(AchievementGroup::Missions);
}

// The payload is ignored and the balance itself compared: 50 to 80 adds 30 earned, 80 to 65 adds
// 15 spent. Several changes before one message would count as their net sum.
void AchievementMgr::OnDiamondChange(const Payload&) {
    const double now = CurrencyMgr::Instance().Diamond();
    const double change = now - diamonds_;
    diamonds_ = now;
    if (change > 0.0) record_.Add(RecordCounter::DiamondsEarned, change);
    if (change < 0.0) record_.Add(RecordCounter::DiamondsSpent, -change);
}

// Sent on every start and every return to the game. A return after long enough away for the
// welcome-back window is a session of its own; a start counted its session in Init.
void AchievementMgr::OnOfflineTimeGain(const Payload& payload) {
    const OfflineMgr& offline = OfflineMgr::Instance();
    const auto counted = payload.Get<std::int64_t>(0);
    const bool start = !startCounted_;
    // Set before the early return below: a start with no time away still uses up the start, or the
    // next return would be taken for it and lose its session.
    startCounted_ = true;
    if (offline.lastAwaySeconds <= 0) return;
    record_.Add(RecordCounter::AwaySeconds, static_cast<double>(offline.lastAwaySeconds));
    record_.Add(RecordCounter::OfflineSeconds, static_cast<double>(counted));
    if (offline.lastAwaySeconds >= offline.showWindowTime) {
        // A long absence that ends in a start adds to Returns but not to Sessions.
        if (!start) record_.Add(RecordCounter::Sessions, 1.0);
        record_.Add(RecordCounter::Returns, 1.0);
        Check(AchievementGroup::Returns);
    }
    CountDay();
}

}  // namespace game
