/*
 * Builds the state the economy tests run on: design tables parsed into the records' shared maps, a
 * reset game, seeded floor levels and a clock moved by hand. Shipped assets and small fixtures go
 * through the same loader, so both are read alike. Tables and save values have to be in place
 * before StartWithLevels, because that is where the managers are initialised from them.
 */
#include "EconomyTestSupport.h"

#include <stdexcept>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Time.h"
#include "game/base/BroadcastCallBack.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/refdata/records/RefFloor.h"
#include "game/refdata/records/RefMap.h"
#include "game/refdata/records/RefProduct.h"
#include "game/refdata/records/RefUnits.h"
#include "game/refdata/records/RefWorld.h"
#include "tests/support/GameHarness.h"

namespace economy_test {
namespace {

template <typename T>
void LoadText(std::string_view text) {
    // Cleared first so that a short fixture replaces the table instead of mixing with rows loaded
    // earlier.
    T::cacheMap.clear();
    const std::string name = game::D2TableMgr::ShortName(T::kTypeName);
    game::D2TableMgr::LoadByTable<int, T>(T::cacheMap,
                                          game::D2TableMgr::LoadTableByText(name, text, 2, 3));
}

template <typename T>
void LoadShipped() {
    const std::string name = game::D2TableMgr::ShortName(T::kTypeName);
    std::optional<std::string> text = engine::AssetRoot::ReadText("refdata/" + name);
    // Stops the test at the cause; going on with an empty table would show up later as missing
    // floors or animals.
    if (!text) throw std::runtime_error("shipped table missing: " + name);
    LoadText<T>(*text);
}

}  // namespace

void LoadShippedTables() {
    LoadShipped<game::RefFloor>();
    LoadShipped<game::RefProduct>();
    LoadShipped<game::RefUnits>();
    LoadShipped<game::RefAnimal>();
    LoadShipped<game::RefWorld>();
    LoadShipped<game::RefMap>();
}

template <typename T>
void LoadFixture(std::string_view text) {
    LoadText<T>(text);
}

// The template's body is visible only in this file, so each record type a test loads needs an
// instantiation here; without one the test does not link.
template void LoadFixture<game::RefFloor>(std::string_view);
template void LoadFixture<game::RefProduct>(std::string_view);
template void LoadFixture<game::RefUnits>(std::string_view);
template void LoadFixture<game::RefAnimal>(std::string_view);
template void LoadFixture<game::RefWorld>(std::string_view);
template void LoadFixture<game::RefMap>(std::string_view);

void FreshGame() {
    testsupport::ResetGame();
    LoadShippedTables();
}

void Restart() {
    testsupport::ResetGameKeepingSave();
    LoadShippedTables();
}

void StartWithLevels(std::initializer_list<std::pair<int, int>> levels) {
    // Ten floors belong to a factory: floor 10 gives (10 − 1) / 10 + 1 = 1 and floor 11 gives 2.
    // The key names the floor, then the factory.
    for (const auto& [floorId, level] : levels)
        game::LocalSave::SetInt(
            game::SaveKeys::Floor("FLOOR_LEVEL", floorId, (floorId - 1) / 10 + 1), level);
    game::CurrencyMgr::Instance().Init();
    game::FactoryMgr::Instance().Init();
}

game::FloorInfo& Floor(int floorId) {
    game::FactoryInfo* factory =
        game::FactoryMgr::Instance().GetFacotryInfoFromID((floorId - 1) / 10 + 1);
    // Throws for an unknown factory or floor, so a wrong id gives a readable failure instead of a
    // null dereference.
    if (!factory || !factory->GetFloorInfoFromID(floorId))
        throw std::runtime_error("no floor " + std::to_string(floorId));
    return *factory->GetFloorInfoFromID(floorId);
}

void Frame(float seconds) {
    engine::Time::Advance(seconds);
    game::FactoryMgr::Instance().Update();
}

}  // namespace economy_test
