#include "game/screens/ScreenViews.h"

#include "game/screens/FactoryViewMgr.h"
#include "game/screens/MainWindow.h"

namespace game {

void ScreenViews::RefreshFloorRow(int floorId, bool newlyUnlocked) {
    MainWindow::Instance().FreshView(FactoryViewMgr::Instance().GetFloorView(floorId), newlyUnlocked);
}

}  // namespace game
