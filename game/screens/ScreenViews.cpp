/*
 * Passes a floor's row to the main window for a refresh; without a MainWindow instance the call
 * does nothing.
 */
#include "game/screens/ScreenViews.h"

#include "game/screens/FactoryViewMgr.h"
#include "game/screens/MainWindow.h"

namespace game {

void ScreenViews::RefreshFloorRow(int floorId, bool newlyUnlocked) {
    if (MainWindow* window = MainWindow::Instance())
        window->FreshView(FactoryViewMgr::Instance().GetFloorView(floorId), newlyUnlocked);
}

}  // namespace game
