#pragma once
// The few direct calls from the economy models to screens. The screens install their own
// implementation; until they do, every call goes nowhere. Models include this header, never
// screen code. Every entry is pure, so a screen implementation that misses one does not compile.
#include <string>

namespace game {

// What a floor remembers of the row that shows it. The floor row of the screens derives from it.
class FloorRowView {
public:
    virtual ~FloorRowView() = default;
};

class EconomyViews {
public:
    virtual ~EconomyViews() = default;

    // The reveal window for a merged pair or a skin, shown with the animal key.
    virtual void ShowMergeReveal(const std::string& animalKey) = 0;
    // The reveal window for one animal that was bought or received.
    virtual void ShowAnimalReveal(int animalId) = 0;
    // Redraw one floor row of the main window; `newlyUnlocked` for a floor that has just opened.
    virtual void RefreshFloorRow(int floorId, bool newlyUnlocked) = 0;
    // The merge window learns that an animal became available.
    virtual void FusionUnlock(const std::string& animalId) = 0;
    // Let the engine drop the assets nothing refers to any more.
    virtual void ReleaseUnusedAssets() = 0;

    // The installed implementation, or the silent one.
    static EconomyViews& Current();
    // Screens install themselves; nullptr restores the silent implementation. Not owned.
    static void Install(EconomyViews* views);
};

}  // namespace game
