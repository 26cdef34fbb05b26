#pragma once
// The merge and reveal windows' side of the economy models' direct calls, and the offline
// window's opening on return. Installed over the views already in place, to which the calls
// it does not handle (floor rows, assets) go on.
#include "game/base/Singleton.h"
#include "game/economy/EconomyViews.h"

namespace game {

class WindowViews final : public Singleton<WindowViews>, public EconomyViews {
public:
    // Hands the calls back to the views it was put in front of.
    ~WindowViews() override;

    void ShowMergeReveal(const std::string& animalKey) override;
    void ShowAnimalReveal(int animalId) override;
    void RefreshFloorRow(int floorId, bool newlyUnlocked) override;
    void FusionUnlock(const std::string& animalId) override;
    void ReleaseUnusedAssets() override;

    // Puts these views in front of the current ones and hooks the offline window up.
    // Installing again changes nothing.
    void Install();

private:
    friend class Singleton<WindowViews>;
    WindowViews() = default;

    EconomyViews* next_ = nullptr;
};

}  // namespace game
