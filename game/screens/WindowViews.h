#pragma once
// The screens' side of the economy models' direct calls: the merge and reveal windows, the
// floor rows of the main window, and the offline window's opening on return.
#include "game/base/Singleton.h"
#include "game/economy/EconomyViews.h"

namespace game {

class WindowViews final : public Singleton<WindowViews>, public EconomyViews {
public:
    // Puts the silent views back when these were installed.
    ~WindowViews() override;

    void ShowMergeReveal(const std::string& animalKey) override;
    void ShowAnimalReveal(int animalId) override;
    // A floor that opened or gained a skin scrolls the floor list to its row.
    void RefreshFloorRow(int floorId, bool newlyUnlocked) override;
    void FusionUnlock(const std::string& animalId) override;
    void ReleaseUnusedAssets() override;

    // Installs these views and hooks the offline window up. Installing again changes nothing.
    void Install();

private:
    friend class Singleton<WindowViews>;
    WindowViews() = default;
};

}  // namespace game
