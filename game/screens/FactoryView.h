#pragma once
// The rows of one factory on screen: a floor view for each unlocked floor, kept by floor ID,
// and the released views kept for reuse.
#include <map>
#include <memory>
#include <vector>

#include "game/economy/ItemState.h"

namespace game {

class FactoryInfo;
class FloorInfo;
class FloorView;

class FactoryView {
public:
    // Gives every unlocked floor without a view one (a released view, or a new row).
    void CreateFloorView();
    // Texts and buttons of every shown floor.
    void RefreshFloor();
    // The cycle bar of every shown floor.
    void FreshCycles();
    FloorView* GetFloorViewWithID(int floorID) const;
    FloorView* GetFloorViewWithInfo(const game::FloorInfo* floorInfo) const;
    void OnSkinUnlock(int floorID);
    void HideFloorView(int floorID);
    void ClearData();

    game::FactoryInfo* FactoryInfo = nullptr;
    ItemState State = ItemState::None;
    // Rows are owned by the main window; these only point at them.
    std::map<int, FloorView*> floorViewDic;
    std::vector<FloorView*> floorViewList;
};

}  // namespace game
