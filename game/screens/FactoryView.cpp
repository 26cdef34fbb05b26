/*
 * Keeps the rows of one factory in step with its floors. A row moves between two containers: the
 * map holds the rows in use by floor ID, the list holds released ones, and CreateFloorView takes
 * from the list before it asks the main window for a new row. A null FloorInfo marks a row as
 * free, so rows are cleared when they go back to the list.
 */
#include "game/screens/FactoryView.h"

#include <algorithm>

#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/screens/FloorView.h"
#include "game/screens/MainWindow.h"

namespace game {

void FactoryView::CreateFloorView() {
    if (!FactoryInfo) return;
    for (const auto& [id, floor] : FactoryInfo->FloorDic()) {
        if (floor->State != FloorState::Unlock) continue;
        const int floorID = floor->RefFloor.FloorID;
        // Floors that already have a row are skipped, so the call can be repeated after each
        // unlock.
        if (floorViewDic.contains(floorID)) continue;
        FloorView* view = nullptr;
        auto released = std::find_if(floorViewList.begin(), floorViewList.end(),
                                     [](FloorView* v) { return v->FloorInfo == nullptr; });
        if (released != floorViewList.end()) {
            view = *released;
            floorViewList.erase(released);
        } else {
            MainWindow* window = MainWindow::Instance();
            view = window ? window->CreateFloorView() : nullptr;
        }
        // No released row was free and no new one came, so the loop stops; the floors left out
        // have no map entry and are tried again on the next call.
        if (!view) return;
        floorViewDic[floorID] = view;
        view->SetData(floor.get());
    }
}

void FactoryView::RefreshFloor() {
    if (!FactoryInfo) return;
    for (const auto& [id, floor] : FactoryInfo->FloorDic()) {
        if (floor->State != FloorState::Unlock) continue;
        if (FloorView* view = GetFloorViewWithID(floor->RefFloor.FloorID)) view->Fresh();
    }
}

void FactoryView::FreshCycles() {
    for (const auto& [id, view] : floorViewDic) view->FreshCycle();
}

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
    auto it = floorViewDic.find(floorID);
    return it == floorViewDic.end() ? nullptr : it->second;
}

FloorView* FactoryView::GetFloorViewWithInfo(const game::FloorInfo* floorInfo) const {
    return floorInfo ? GetFloorViewWithID(floorInfo->RefFloor.FloorID) : nullptr;
}

void FactoryView::OnSkinUnlock(int floorID) {
    if (FloorView* view = GetFloorViewWithID(floorID)) view->OnSkinUnlock();
}

void FactoryView::HideFloorView(int floorID) {
    auto it = floorViewDic.find(floorID);
    if (it == floorViewDic.end()) return;
    // Clearing nulls the row's FloorInfo, which the search in CreateFloorView relies on to find it
    // again.
    it->second->ClearData();
    floorViewList.push_back(it->second);
    floorViewDic.erase(it);
}

void FactoryView::ClearData() {
    State = ItemState::None;
    for (const auto& [id, view] : floorViewDic) {
        if (std::find(floorViewList.begin(), floorViewList.end(), view) == floorViewList.end()) {
            floorViewList.push_back(view);
        }
    }
    floorViewDic.clear();
    // Rows released earlier are cleared again; their state is already None, so their listeners are
    // not touched twice.
    for (FloorView* view : floorViewList) view->ClearData();
}

}  // namespace game
