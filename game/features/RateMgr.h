#pragma once
// The one-time rating prompt: opened when the first floor of the first factory reaches level
// 15; a yes hands over to the platform's rating dialog. Nothing is saved: the floor model only
// announces that floor's levels until the second floor opens, so the prompt comes once.
#include <map>

#include "game/base/Payload.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"

namespace game {

class RateMgr : public Singleton<RateMgr> {
public:
    RateMgr();

    // Listens for ShowRate; Clear stops listening.
    void Init();
    void Clear();

    // Opens the rating window when `floorID` is a prompting floor at exactly its level.
    void ShowRateWindow(int floorID, int lv) const;
    // The platform's rating dialog (the rating window's yes button).
    void ShowRate() const;

    // Floor id -> the level at which that floor prompts.
    std::map<int, int> floorLvDic;

private:
    // ShowRate: [int floor id, int new level].
    void OnShowRate(const Payload& payload);
    Subscriptions subs_;
};

}  // namespace game
