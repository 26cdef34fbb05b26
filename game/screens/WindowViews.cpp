#include "game/screens/WindowViews.h"

#include <string>

#include "game/modifiers/OfflineMgr.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/OfflineWindow.h"

namespace game {
WindowViews::~WindowViews() {
    if (&EconomyViews::Current() == this) EconomyViews::Install(next_);
}

void WindowViews::Install() {
    if (&EconomyViews::Current() != this) {
        next_ = &EconomyViews::Current();
        EconomyViews::Install(this);
    }
    OfflineMgr::Instance().openOfflineWindow = [](std::int64_t offlineTime) {
        if (OfflineWindow* window = OfflineWindow::Instance()) window->OpenWindow(offlineTime);
    };
}

void WindowViews::ShowMergeReveal(const std::string& animalKey) {
    if (NewFloorWindow* window = NewFloorWindow::Instance()) window->SetData(animalKey);
}

void WindowViews::ShowAnimalReveal(int animalId) {
    if (NewFloorWindow* window = NewFloorWindow::Instance())
        window->SetData("animal", std::to_string(animalId), true);
}

void WindowViews::FusionUnlock(const std::string& animalId) {
    if (FusionWindow* window = FusionWindow::Instance()) window->FusionUnlock(animalId);
}

void WindowViews::RefreshFloorRow(int floorId, bool newlyUnlocked) {
    if (next_) next_->RefreshFloorRow(floorId, newlyUnlocked);
}

void WindowViews::ReleaseUnusedAssets() {
    if (next_) next_->ReleaseUnusedAssets();
}

}  // namespace game
