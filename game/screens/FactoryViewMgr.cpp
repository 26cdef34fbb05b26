/*
 * Connects the floor messages to the rows on screen. Init first builds the view of the current
 * factory, then subscribes; from then on each handler passes its message to currentFactoryView and
 * does nothing while there is none. Update moves the cycle bars through the same pointer. The map
 * owns the views, and currentFactoryView only borrows one of them.
 */
#include "game/screens/FactoryViewMgr.h"

#include "engine/core/ScreenRest.h"
#include "game/economy/FactoryMgr.h"
#include "game/screens/FloorView.h"

namespace game {

FactoryViewMgr::~FactoryViewMgr() {
    ClearMsg();
}

void FactoryViewMgr::Init() {
    InitFactory();
    InitMsg();
}

void FactoryViewMgr::InitFactory() {
    FactoryMgr& factories = FactoryMgr::Instance();
    game::FactoryInfo* model = factories.GetFacotryInfoFromID(factories.CurFactoryID());
    if (!model) return;
    // CreateView gives nullptr for the model it was handed last, so a repeated call keeps the
    // current view.
    if (FactoryView* view = CreateView(model, factories.CurFactoryID())) currentFactoryView = view;
}

void FactoryViewMgr::Update() {
    if (currentFactoryView) currentFactoryView->FreshCycles();
}

FactoryView* FactoryViewMgr::CreateView(game::FactoryInfo* factoryInfo, int /*factoryID*/) {
    if (factoryInfo == lastFactoryInfo) return nullptr;
    lastFactoryInfo = factoryInfo;
    // The first request for a factory ID makes an empty slot that is filled below; a later one
    // with another model for that ID reuses the same view.
    std::unique_ptr<FactoryView>& slot = factoryViewDic[factoryInfo->FactoryID];
    if (!slot) slot = std::make_unique<FactoryView>();
    slot->FactoryInfo = factoryInfo;
    slot->State = ItemState::InUse;
    slot->CreateFloorView();
    return slot.get();
}

FloorView* FactoryViewMgr::GetFloorView(int floorID) const {
    return currentFactoryView ? currentFactoryView->GetFloorViewWithID(floorID) : nullptr;
}

void FactoryViewMgr::InitMsg() {
    subs_.Add(SendType::FloorUnlock, this, &FactoryViewMgr::OnFloorUnlock);
    subs_.Add(SendType::FloorUpgrade, this, &FactoryViewMgr::OnFloorRefresh);
    subs_.Add(SendType::FloorPrestigeUpgrade, this, &FactoryViewMgr::OnFloorRefresh);
    subs_.Add(SendType::UnlockAllView, this, &FactoryViewMgr::OnUnlockAllView);
    subs_.Add(SendType::FloorEarnCoin, this, &FactoryViewMgr::OnFloorEarnCoin);
    subs_.Add(SendType::OnSkinUnlock, this, &FactoryViewMgr::OnSkinUnlock);
}

void FactoryViewMgr::ClearMsg() {
    subs_.Clear();
}

void FactoryViewMgr::OnFloorUnlock(const Payload& /*o*/) {
    // The payload is not needed: the call looks through all floors and adds the rows that are
    // missing.
    if (currentFactoryView) currentFactoryView->CreateFloorView();
}

void FactoryViewMgr::OnFloorRefresh(const Payload& /*o*/) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}

void FactoryViewMgr::OnUnlockAllView(const Payload& /*o*/) {
    if (!currentFactoryView) return;
    // The rows must exist before the refresh, which only reaches floors that have one.
    currentFactoryView->CreateFloorView();
    currentFactoryView->RefreshFloor();
}

void FactoryViewMgr::OnFloorEarnCoin(const Payload& o) {
    // A resting screen spawns no earn numbers (nor the coins they send flying).
    if (!currentFactoryView || engine::ScreenRest::IsResting()) return;
    // The payload holds the floor ID first, then the amount; a floor without a row shows nothing.
    if (FloorView* view = GetFloorView(o.Get<std::int32_t>(0))) view->ShowEarn(o.Get<double>(1));
}

void FactoryViewMgr::OnSkinUnlock(const Payload& o) {
    if (currentFactoryView) currentFactoryView->OnSkinUnlock(o.Get<std::int32_t>(0));
}

}  // namespace game
