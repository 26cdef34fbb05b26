/*
 * Writes impossible numbers straight into the key-value store, restarts a headless game and checks
 * what the managers make of them. The first run creates a normal save, the restart reads the
 * damaged one, and a few seconds of play show that income still flows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/modifiers/CEOMgr.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::KeyValueStore;

// Values the game cannot have written, put into the save by hand or by damage: the game
// reads the nearest sound value, says which key it mended, and plays on.
TEST(StoredNumbersTest, ValuesOutsideWhatTheGameProducesAreMendedAndLogged) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    // Writing to the store directly skips LocalSave, so the bad values reach the next load
    // unchanged.
    KeyValueStore& store = KeyValueStore::Current();
    store.SetString("Gold", "nan");
    // Too large for a double, so it becomes the highest allowed amount, while "nan" above has no
    // nearest value and becomes 0.
    store.SetString("Diamond", "1e400");
    store.SetInt("FLOOR_LEVEL_1_1", 1000);
    store.SetInt("FLOOR_PRESTIGE_LEVEL_1_1", INT_MAX);
    store.SetInt("CEOLv_1", -3);
    // Mending happens during the restart, so capturing has to begin before it.
    engine::Log::StartCapture();
    ASSERT_TRUE(game.Restart());

    const game::CurrencyMgr& currency = game::CurrencyMgr::Instance();
    EXPECT_EQ(currency.Gold(), 0.0);
    EXPECT_EQ(currency.Diamond(), game::LocalSave::kMaxAmount);
    game::FactoryInfo* factory = game::FactoryMgr::Instance().GetFacotryInfoFromID(1);
    ASSERT_TRUE(factory);
    game::FloorInfo* floor = factory->GetFloorInfoFromID(1);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->Level(), game::FactoryInfo::MAX_FLOOR_LEVEL);
    EXPECT_TRUE(floor->IsPrestigeMax());
    // Each prestige level doubles income, so an uncapped INT_MAX would push the total to infinity.
    EXPECT_LT(floor->PrestigeLv(), 100);
    EXPECT_TRUE(std::isfinite(game::FactoryMgr::Instance().FactorysPerSecondIncome));
    ASSERT_TRUE(game::CEOMgr::Instance().GetInfo(1));
    EXPECT_EQ(game::CEOMgr::Instance().GetInfo(1)->Lv(), 0);
    for (const char* key :
         {"Gold", "Diamond", "FLOOR_LEVEL_1_1", "FLOOR_PRESTIGE_LEVEL_1_1", "CEOLv_1"})
        EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Warning,
                                                  "SAVE: \"" + std::string(key) + "\""))
            << key;

    // Play goes on and writes sound values back.
    game.RunSeconds(5);
    EXPECT_TRUE(std::isfinite(currency.Gold()));
    // Gold was mended to 0, so a positive amount can only have been earned since the restart.
    EXPECT_GT(currency.Gold(), 0.0);
    engine::Log::StopCapture();
}

}  // namespace
