/*
 * Passes the economy models' requests on to the window or view that shows them. Each call looks
 * its window up anew and does nothing if there is no instance, so the models can run without the
 * screens.
 */
#include "game/screens/WindowViews.h"

#include <string>

#include "game/modifiers/OfflineMgr.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/OfflineWindow.h"

namespace game {
WindowViews::~WindowViews() {
    // Views that someone else installed in the meantime are left in place.
    if (&EconomyViews::Current() == this) EconomyViews::Install(nullptr);
}

void WindowViews::Install() {
    EconomyViews::Install(this);
    // The lambda captures nothing, so it does not depend on this object's lifetime.
    OfflineMgr::Instance().openOfflineWindow = [](std::int64_t offlineTime) {
        if (OfflineWindow* window = OfflineWindow::Instance()) window->OpenWindow(offlineTime);
    };
}

void WindowViews::ShowMergeReveal(const std::string& animalKey) {
    if (NewFloorWindow* window = NewFloorWindow::Instance()) window->SetData(animalKey);
}

void WindowViews::ShowAnimalReveal(int animalId) {
    // The id travels as text: 12 is handed over as "12" under the key "animal".
    if (NewFloorWindow* window = NewFloorWindow::Instance())
        window->SetData("animal", std::to_string(animalId), true);
}

void WindowViews::FusionUnlock(const std::string& animalId) {
    if (FusionWindow* window = FusionWindow::Instance()) window->FusionUnlock(animalId);
}

void WindowViews::RefreshFloorRow(int floorId, bool newlyUnlocked) {
    if (MainWindow* window = MainWindow::Instance())
        window->FreshView(FactoryViewMgr::Instance().GetFloorView(floorId), newlyUnlocked);
}

void WindowViews::ReleaseUnusedAssets() {
    // NOTE: nothing to drop: every sprite is small, drawn once and kept for the run.
}

}  // namespace game
