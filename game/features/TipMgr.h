#pragma once
// The two sources of the tip buttons in the main screen's left panel: gifts and guide hints.
// Ticked every frame once play has started.
#include "game/base/Singleton.h"
#include "game/features/TipGift.h"
#include "game/features/TipGuide.h"

namespace game {

class TipMgr : public Singleton<TipMgr> {
public:
    // After the tables are loaded: the gifts, then the hints.
    void Init();
    void Update();
    void Clear();

    TipGift tipGift;
    TipGuide tipGuide;
};

}  // namespace game
