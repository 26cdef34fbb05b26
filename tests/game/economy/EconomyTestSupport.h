#pragma once
// Shared by the economy tests: design tables (shipped or small fixtures), a recorder of bus
// messages and a recorder of the calls the models make to screens.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/SendType.h"
#include "game/economy/EconomyViews.h"
#include "game/economy/FloorInfo.h"
#include "tests/support/MessageLog.h"

namespace economy_test {

// A fresh game (no managers, empty in-memory save) with the tables the economy reads loaded
// from the shipped assets: floor, product, units, animal, world and map.
void FreshGame();
// The economy's shipped tables again, over whatever fixture a test loaded.
void LoadShippedTables();

// Replaces one table with the given text (line 1 descriptions, line 2 column names, then rows).
template <typename T>
void LoadFixture(std::string_view text);

// Forgets every manager and factory and reloads the shipped tables; the store keeps the save,
// as on a restart.
void Restart();

// Stores floor levels (floor id, level) as an earlier session would have left them, then
// starts the currencies and the factories.
void StartWithLevels(std::initializer_list<std::pair<int, int>> levels);
// A floor of the shipped tables (ten to a factory).
game::FloorInfo& Floor(int floorId);
// One frame of `seconds`: the clock moves on and the factories produce.
void Frame(float seconds);

using testsupport::MessageLog;

// Installs itself for its lifetime and writes each call as one line: "MergeReveal 1_2",
// "AnimalReveal 3", "FloorRow 2 new", "FloorRow 2", "FusionUnlock 3", "ReleaseAssets".
class ViewCalls : public game::EconomyViews {
public:
    ViewCalls() { Install(this); }
    ~ViewCalls() override { Install(nullptr); }

    void ShowMergeReveal(const std::string& animalKey) override {
        calls.push_back("MergeReveal " + animalKey);
    }
    void ShowAnimalReveal(int animalId) override {
        calls.push_back("AnimalReveal " + std::to_string(animalId));
    }
    void RefreshFloorRow(int floorId, bool newlyUnlocked) override {
        calls.push_back("FloorRow " + std::to_string(floorId) + (newlyUnlocked ? " new" : ""));
    }
    void FusionUnlock(const std::string& animalId) override {
        calls.push_back("FusionUnlock " + animalId);
    }
    void ReleaseUnusedAssets() override { calls.push_back("ReleaseAssets"); }

    std::vector<std::string> calls;
};

}  // namespace economy_test
