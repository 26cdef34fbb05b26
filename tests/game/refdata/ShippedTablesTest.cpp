// The design tables the game ships, read through the game's own loader: they load without a
// single complaint, and the facts the game relies on across tables hold. (tools/
// check_tables.py checks the cell syntax strictly before the loader ever sees a table.)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "game/refdata/CellValue.h"
#include "game/refdata/RefDataMgr.h"
#include "game/refdata/TableText.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/refdata/records/RefBoost.h"
#include "game/refdata/records/RefCEO.h"
#include "game/refdata/records/RefCEOSkill.h"
#include "game/refdata/records/RefFloor.h"
#include "game/refdata/records/RefMap.h"
#include "game/refdata/records/RefMission.h"
#include "game/refdata/records/RefProduct.h"
#include "game/refdata/records/RefShop.h"
#include "game/refdata/records/RefSpin.h"
#include "game/refdata/records/RefUnits.h"
#include "game/refdata/records/RefWorld.h"

namespace {

using namespace game;
using engine::Log;
using engine::LogLevel;

constexpr int kFloorsPerFactory = 10;
// Product rows are looked up by level from 1 to this number, so a gap in that range is a failure.
constexpr int kMaxFloorLevel = 25;
constexpr int kWheelSegments = 8;
constexpr int kFirstWorld = 100;

// Loads the shipped tables again for each test, so a body starts with filled cacheMap members and
// with the log of that load still captured.
class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::AssetRoot::SetFolder(BARNSTACK_SOURCE_ASSETS));
        Log::StartCapture();
        // Must come before the load and not after it: EveryTableLoadsWithoutAComplaint reads the
        // lines which this load leaves behind.
        Log::ClearCapture();
        engine::RoutineRunner runner;
        engine::RoutineHandle init = runner.Start(RefDataMgr::Instance().Init(runner), "Init");
        for (int frame = 0; runner.IsRunning(init) && frame < 1000; ++frame) {
            engine::Time::Advance(1.0f / 60.0f);
            runner.Step();
        }
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on
        // half-loaded tables.
        ASSERT_FALSE(runner.IsRunning(init));
    }
    void TearDown() override { engine::AssetRoot::UseDefaultFolder(); }
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutAComplaint) {
    for (const engine::LogLine& line : Log::Captured())
        EXPECT_EQ(line.level, LogLevel::Info) << line.text;
    // A load that stopped halfway could also be free of complaints, so the last line has to be the
    // closing one.
    EXPECT_EQ(Log::Captured().back().text, "RefDataMgr Init End!!!");
    // The search text includes the colon, so a table of ten rows passes: "cnt:10" does not contain
    // "cnt:0".
    for (const engine::LogLine& line : Log::Captured())
        EXPECT_EQ(line.text.find("cnt:0"), std::string::npos) << "an empty table: " << line.text;
}

TEST_F(ShippedTablesTest, FirstWorldHoldsThreeFactoriesOfTenFloors) {
    const RefWorld* world = RefWorld::GetRef(kFirstWorld);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->StartFactory, 1);
    EXPECT_EQ(world->EndFactory, 3);
    EXPECT_FALSE(world->WorldName.empty());

    // The ids are kept in the order the map yields them, so the comparison fails on a wrong order
    // as well as on a missing or extra floor.
    std::vector<int> floorsOfTheWorld;
    for (const auto& [id, floor] : RefFloor::cacheMap)
        if (floor.Factory >= world->StartFactory && floor.Factory <= world->EndFactory)
            floorsOfTheWorld.push_back(id);
    std::vector<int> expected;
    for (int id = 1; id <= 30; ++id) expected.push_back(id);
    EXPECT_EQ(floorsOfTheWorld, expected);

    // A quiet log does not prove the values right, because GetInt and GetFloat turn an unreadable
    // cell into 0 without a message. These lines therefore compare single cells with known
    // contents.
    EXPECT_EQ(RefFloor::GetRef(1)->FactoryType, FactoryType::Chicken);
    EXPECT_EQ(RefFloor::GetRef(1)->GrindRate, 1);
    EXPECT_EQ(RefMap::GetRef(2)->FactoryType, FactoryType::Cow);
    EXPECT_EQ(RefUnits::GetRef(0)->Part, "K");
    EXPECT_EQ(RefBoost::GetRef(1)->BoostType, BoostType::Boost_x2);
    EXPECT_FLOAT_EQ(RefBoost::GetRef(1)->Multiple, 2.0f);
}

TEST_F(ShippedTablesTest, FloorsRunOnAcrossFactoriesAndPointAtExistingRows) {
    int expectedId = 1;
    for (const auto& [id, floor] : RefFloor::cacheMap) {
        SCOPED_TRACE("floor " + std::to_string(id));
        // The counter moves on even when the check fails, so one missing id makes the floors after
        // it fail as well.
        EXPECT_EQ(id, expectedId++) << "floor ids run 1, 2, 3 … in table order";
        // Integer division: floor 10 gives 9 / 10 + 1 = 1 and floor 11 gives 10 / 10 + 1 = 2.
        // Without the minus one, floor 10 would already count as factory 2.
        EXPECT_EQ(floor.Factory, (id - 1) / kFloorsPerFactory + 1);
        EXPECT_GE(floor.GrindRate, 1);
        EXPECT_NE(RefProduct::cacheMap.find(floor.ProductID), RefProduct::cacheMap.end());
        auto map = RefMap::cacheMap.find(floor.Factory);
        // Fatal because the next check reads through the iterator, which must not be the end of
        // the map.
        ASSERT_NE(map, RefMap::cacheMap.end()) << "no map row for its factory";
        // The type is held twice, in the floor row and in the map row of its factory, so an edit
        // to one table needs the same edit in the other.
        EXPECT_EQ(floor.FactoryType, map->second.FactoryType);
    }
    // The loop cannot see a last factory that is cut short, since its ids still fit. With 30
    // floors the remainder is 0, with 29 it would be 9.
    EXPECT_EQ(RefFloor::cacheMap.size() % kFloorsPerFactory, 0u);

    for (int level = 1; level <= kMaxFloorLevel; ++level) {
        const RefProduct* product = RefProduct::GetRef(level);
        ASSERT_NE(product, nullptr) << "level " << level;
        EXPECT_GT(product->Speed, 0.0f);
    }
}

TEST_F(ShippedTablesTest, EveryMapRowHasFloorsAndWorldsPartitionTheFactories) {
    std::set<int> factoriesWithFloors;
    for (const auto& [id, floor] : RefFloor::cacheMap) factoriesWithFloors.insert(floor.Factory);
    std::set<int> mapped;
    for (const auto& [id, map] : RefMap::cacheMap) mapped.insert(id);
    // Comparing whole sets works both ways: a map row without floors fails, and so does a factory
    // that has floors but no map row.
    EXPECT_EQ(mapped, factoriesWithFloors);

    std::set<int> covered;
    // With 0 as the start, the first world may begin at factory 1 but not lower.
    int previousEnd = 0;
    for (const auto& [id, world] : RefWorld::cacheMap) {
        SCOPED_TRACE("world " + std::to_string(id));
        EXPECT_LE(world.StartFactory, world.EndFactory);
        // After a world of factories 1 to 3 the next may start at 4 but not at 3. A start at 5
        // passes here, and the comparison after the loop then finds factory 4 uncovered if it has
        // floors.
        EXPECT_GT(world.StartFactory, previousEnd) << "worlds ascend and do not overlap";
        previousEnd = world.EndFactory;
        for (int factory = world.StartFactory; factory <= world.EndFactory; ++factory)
            covered.insert(factory);
    }
    EXPECT_EQ(covered, factoriesWithFloors);
}

TEST_F(ShippedTablesTest, CEOSkillsExist) {
    for (const auto& [id, ceo] : RefCEO::cacheMap) {
        SCOPED_TRACE("ceo " + std::to_string(id));
        // Empty pieces are kept on purpose: in "1,,3" the doubled comma gives a piece of its own
        // that the loop has to parse, where SplitDropEmpty would hide it.
        std::vector<std::string_view> skills = SplitKeepEmpty(ceo.Skills, ',');
        EXPECT_FALSE(ceo.Skills.empty());
        for (std::string_view text : skills) {
            std::optional<int> skill = ParseCellInt(text);
            // Fatal because the lookup that follows dereferences the optional.
            ASSERT_TRUE(skill) << "skill \"" << text << "\"";
            EXPECT_NE(RefCEOSkill::cacheMap.find(*skill), RefCEOSkill::cacheMap.end())
                << "skill " << *skill;
        }
        EXPECT_GT(ceo.Probability, 0);
    }
}

TEST_F(ShippedTablesTest, BoostsHaveDistinctTypesAndMultiples) {
    std::set<BoostType> types;
    std::set<float> multiples;
    for (const auto& [id, boost] : RefBoost::cacheMap) {
        SCOPED_TRACE("boost " + std::to_string(id));
        // The second member of the insert result is false when the value is already in the set, so
        // a single pass finds duplicates.
        EXPECT_TRUE(types.insert(boost.BoostType).second) << "type used twice";
        // Floats are compared exactly here, so two multiples that differ by the smallest step
        // count as distinct.
        EXPECT_TRUE(multiples.insert(boost.Multiple).second) << "multiple used twice";
        EXPECT_GT(boost.Time, 0);
    }
    for (const auto& [id, item] : RefShop::cacheMap) {
        // Value is checked as a boost id for Boost items alone; for other item types it is not
        // looked up.
        if (item.ItemType != ItemType::Boost) continue;
        EXPECT_NE(RefBoost::cacheMap.find(item.Value), RefBoost::cacheMap.end())
            << "shop item " << id << " names boost " << item.Value;
    }
}

TEST_F(ShippedTablesTest, WheelHasEightWeightedSlices) {
    // The cast gives both sides an unsigned type and avoids a signed and unsigned comparison.
    EXPECT_EQ(RefSpin::cacheMap.size(), static_cast<std::size_t>(kWheelSegments));
    for (const auto& [id, slice] : RefSpin::cacheMap) {
        EXPECT_GT(slice.Probability, 0) << "slice " << id;
        EXPECT_GT(slice.Value, 0) << "slice " << id;
    }
}

TEST_F(ShippedTablesTest, AnimalsAndMissionsAreConsistent) {
    std::set<int> animals;
    for (const auto& [id, animal] : RefAnimal::cacheMap) {
        EXPECT_GE(animal.AnimalID, 1);
        // The map key is the row id and not AnimalID, so unique keys do not rule out two rows with
        // the same animal.
        EXPECT_TRUE(animals.insert(animal.AnimalID).second) << "animal " << animal.AnimalID;
    }
    for (const auto& [id, mission] : RefMission::cacheMap) {
        SCOPED_TRACE("mission " + std::to_string(id));
        EXPECT_GT(mission.Condition, 0);
        // A FactorId of 0 is exempt from the lookup. Any other number must be a RefMap key, so 2
        // needs a map row 2.
        if (mission.FactorId == 0) continue;
        EXPECT_NE(RefMap::cacheMap.find(mission.FactorId), RefMap::cacheMap.end());
    }
}

}  // namespace
