#include "game/screens/FactoryViewMgr.h"

#include "game/base/Send.h"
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
    if (FactoryView* view = CreateView(model, factories.CurFactoryID())) currentFactoryView = view;
}

FactoryView* FactoryViewMgr::CreateView(game::FactoryInfo* factoryInfo, int /*factoryID*/) {
    if (factoryInfo == lastFactoryInfo) return nullptr;
    lastFactoryInfo = factoryInfo;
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

std::vector<std::pair<SendType, BroadcastCallBack>> FactoryViewMgr::Handlers() {
    return {
        {SendType::FloorUnlock, BroadcastCallBack::Bind(this, &FactoryViewMgr::OnFloorUnlock)},
        {SendType::FloorUpgrade, BroadcastCallBack::Bind(this, &FactoryViewMgr::OnFloorRefresh)},
        {SendType::FloorPrestigeUpgrade,
         BroadcastCallBack::Bind(this, &FactoryViewMgr::OnFloorRefresh)},
        {SendType::UnlockAllView, BroadcastCallBack::Bind(this, &FactoryViewMgr::OnUnlockAllView)},
        {SendType::FloorEarnCoin, BroadcastCallBack::Bind(this, &FactoryViewMgr::OnFloorEarnCoin)},
        {SendType::OnSkinUnlock, BroadcastCallBack::Bind(this, &FactoryViewMgr::OnSkinUnlock)},
    };
}

void FactoryViewMgr::InitMsg() {
    for (const auto& [type, callback] : Handlers()) Send::RegisterMsg(type, callback);
}

void FactoryViewMgr::ClearMsg() {
    for (const auto& [type, callback] : Handlers()) Send::UnregisterMsg(type, callback);
}

void FactoryViewMgr::OnFloorUnlock(const Payload& /*o*/) {
    if (currentFactoryView) currentFactoryView->CreateFloorView();
}

void FactoryViewMgr::OnFloorRefresh(const Payload& /*o*/) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}

void FactoryViewMgr::OnUnlockAllView(const Payload& /*o*/) {
    if (!currentFactoryView) return;
    currentFactoryView->CreateFloorView();
    currentFactoryView->RefreshFloor();
}

void FactoryViewMgr::OnFloorEarnCoin(const Payload& o) {
    if (!currentFactoryView) return;
    if (FloorView* view = GetFloorView(o.Get<std::int32_t>(0))) view->ShowEarn(o.Get<double>(1));
}

void FactoryViewMgr::OnSkinUnlock(const Payload& o) {
    if (currentFactoryView) currentFactoryView->OnSkinUnlock(o.Get<std::int32_t>(0));
}

}  // namespace game
