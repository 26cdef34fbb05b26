#include "game/economy/EconomyViews.h"

namespace game {
namespace {

// Before the screens are up (and in model tests) the calls have nowhere to go.
class SilentEconomyViews final : public EconomyViews {
public:
    void ShowMergeReveal(const std::string& /*animalKey*/) override {}
    void ShowAnimalReveal(int /*animalId*/) override {}
    void RefreshFloorRow(int /*floorId*/, bool /*newlyUnlocked*/) override {}
    void FusionUnlock(const std::string& /*animalId*/) override {}
    void ReleaseUnusedAssets() override {}
};

SilentEconomyViews silentViews;
EconomyViews* installedViews = nullptr;

}  // namespace

EconomyViews& EconomyViews::Current() {
    return installedViews ? *installedViews : silentViews;
}

void EconomyViews::Install(EconomyViews* views) {
    installedViews = views;
}

}  // namespace game
