#pragma once
// The achievements: the farm's record counted from the messages the game already sends, each
// achievement earned when its group's counter reaches the goal (AchievementCanComplete with
// its index), and its diamonds paid once when the player collects it (AddAchievement).
#include <string>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"
#include "game/features/FarmRecord.h"
#include "game/refdata/records/RefAchievement.h"

namespace game {

// Stored per achievement under SaveKeys::Achievement(index).
enum class AchievementState { Doing = 0, Earned = 1, Collected = 2 };

class AchievementMgr : public Singleton<AchievementMgr> {
public:
    // Loads the record (deriving it for an older save), counts this start as a session and
    // day, earns what the record already reaches and listens. After the other managers.
    void Init();
    void ClearMsg();
    void Clear() {}

    const FarmRecord& Record() const { return record_; }
    // The counter an achievement group reads.
    static RecordCounter CounterOf(AchievementGroup group);
    double Progress(const RefAchievement& row) const;
    AchievementState State(int index) const;
    // Pays the diamonds of an earned achievement and marks it collected; false (and nothing
    // paid) for any other state, so a second tap pays nothing.
    bool Collect(int index);
    // Earned achievements whose diamonds wait.
    int WaitingCount() const { return waiting_; }
    // Cash earned since this start (not kept).
    double SessionCash() const { return sessionCash_; }

private:
    void Check(AchievementGroup group);
    void SetState(int index, AchievementState state);
    void CountDay();

    void OnMissionValueAdd(const Payload& payload);
    void OnFloorUnlock(const Payload& payload);
    void OnSkinUnlock(const Payload& payload);
    void OnPrestige(const Payload& payload);
    void OnIncome(const Payload& payload);
    void OnCEOUpgrade(const Payload& payload);
    void OnMissionComplete(const Payload& payload);
    void OnDiamondChange(const Payload& payload);
    void OnOfflineTimeGain(const Payload& payload);

    FarmRecord record_;
    std::vector<AchievementState> states_;  // in table order
    int waiting_ = 0;
    double sessionCash_ = 0.0;
    double diamonds_ = 0.0;
    bool startCounted_ = false;  // the start's own OfflineTimeGain has come
    Subscriptions subs_;
};

}  // namespace game
