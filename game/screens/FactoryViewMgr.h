#pragma once
// Keeps one factory view per factory, builds the view of the current factory at start-up and
// routes the floor messages of the bus to it.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/SendType.h"
#include "game/base/Singleton.h"
#include "game/base/Subscriptions.h"
#include "game/screens/FactoryView.h"

namespace game {

class FactoryInfo;
class FloorView;

class FactoryViewMgr : public Singleton<FactoryViewMgr> {
public:
    ~FactoryViewMgr() override;

    void Init();
    // Moves what the rows draw from the clock (their cycle bars).
    void Update();
    void Clear() { ClearMsg(); }
    void InitFactory();
    // The view of `factoryInfo`, filled; nullptr when it is the model handed in last time.
    FactoryView* CreateView(game::FactoryInfo* factoryInfo, int factoryID);
    FloorView* GetFloorView(int floorID) const;
    void InitMsg();
    void ClearMsg();

    std::map<int, std::unique_ptr<FactoryView>> factoryViewDic;
    FactoryView* currentFactoryView = nullptr;
    game::FactoryInfo* lastFactoryInfo = nullptr;

private:
    void OnFloorUnlock(const Payload& o);
    void OnFloorRefresh(const Payload& o);
    void OnUnlockAllView(const Payload& o);
    void OnFloorEarnCoin(const Payload& o);
    void OnSkinUnlock(const Payload& o);

    Subscriptions subs_;
};

}  // namespace game
