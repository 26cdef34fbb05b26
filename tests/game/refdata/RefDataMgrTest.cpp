/*
 * Runs the reference table loader against a fixture folder, then against folders where one table
 * or all of them are gone, and judges it mainly by the captured log. LoadAllTables drives the
 * loading routine frame by frame, and Lines then picks the captured lines of one level. The order
 * of calls matters: the asset folder is set, the capture is cleared, and only then does loading
 * start, so the compared lines come from the load alone. The loaded rows sit in static maps shared
 * by the tests, so each test points the asset root at its own folder and loads again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "game/refdata/RefDataMgr.h"
#include "game/refdata/records/RefFloor.h"
#include "game/refdata/records/RefMap.h"
#include "game/refdata/records/RefSpin.h"
#include "game/refdata/records/RefWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Log;
using engine::LogLevel;
using game::RefDataMgr;

const std::filesystem::path kFixtures = std::filesystem::path(BARNSTACK_TEST_DATA);

// Kept in loading order, because EveryTableMissingStillEnds builds its expected log from this list
// and compares the lines in order.
const std::vector<std::string> kTables{"floor",    "product", "units",   "ceo",    "ceoskill",
                                       "boost",    "shop",    "mission", "spin",   "tipgift",
                                       "tipguide", "world",   "map",     "animal", "achievement"};

// Runs RefDataMgr::Init on its own runner, a frame at a time; the number of frames it took.
int LoadAllTables() {
    engine::RoutineRunner runner;
    engine::Time::Reset();
    engine::RoutineHandle init = runner.Start(RefDataMgr::Instance().Init(runner), "Init");
    int frames = 0;
    // The cap of 1000 frames turns a routine that never finishes into a failed expectation below
    // instead of a hanging test run.
    while (runner.IsRunning(init) && frames < 1000) {
        engine::Time::Advance(1.0f / 60.0f);
        runner.Step();
        ++frames;
    }
    // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in a
    // function that returns int.
    EXPECT_FALSE(runner.IsRunning(init)) << "table loading never ended";
    return frames;
}

std::vector<std::string> Lines(LogLevel level) {
    std::vector<std::string> lines;
    // The order of the capture is kept, so comparing the result with a list checks the sequence as
    // well as the wording.
    for (const engine::LogLine& line : Log::Captured())
        if (line.level == level) lines.push_back(line.text);
    return lines;
}

class RefDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::StartCapture();
        Log::ClearCapture();
    }
    // Runs after a failed ASSERT too; without it the folder set by one test would stay in force
    // for the next.
    void TearDown() override { engine::AssetRoot::UseDefaultFolder(); }
};

TEST_F(RefDataMgrTest, LoadsEveryTableInOrderOneFrameEach) {
    ASSERT_TRUE(engine::AssetRoot::SetFolder(kFixtures));
    // Drops anything logged while the folder was set, since the complete Info list is compared
    // below.
    Log::ClearCapture();
    const int frames = LoadAllTables();

    std::vector<std::string> expected{"RefDataMgr Init Start!!!"};
    expected.push_back("LoadTable:<floor> end !!! cnt:10");
    expected.push_back("LoadTable:<product> end !!! cnt:25");
    expected.push_back("LoadTable:<units> end !!! cnt:3");
    expected.push_back("LoadTable:<ceo> end !!! cnt:2");
    expected.push_back("LoadTable:<ceoskill> end !!! cnt:3");
    expected.push_back("LoadTable:<boost> end !!! cnt:2");
    expected.push_back("LoadTable:<shop> end !!! cnt:2");
    expected.push_back("LoadTable:<mission> end !!! cnt:2");
    expected.push_back("LoadTable:<spin> end !!! cnt:8");
    expected.push_back("LoadTable:<tipgift> end !!! cnt:1");
    expected.push_back("LoadTable:<tipguide> end !!! cnt:1");
    expected.push_back("LoadTable:<world> end !!! cnt:1");
    expected.push_back("LoadTable:<map> end !!! cnt:1");
    expected.push_back("LoadTable:<animal> end !!! cnt:3");
    expected.push_back("LoadTable:<achievement> end !!! cnt:2");
    expected.push_back("RefDataMgr Init End!!!");
    EXPECT_EQ(Lines(LogLevel::Info), expected);
    EXPECT_TRUE(Lines(LogLevel::Warning).empty());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    // Fifteen tables in fifteen frames: a step that loaded two tables, or an idle frame, would
    // change this number.
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(RefDataMgr::pendings, 0);

    ASSERT_NE(game::RefWorld::GetRef(100), nullptr);
    EXPECT_EQ(game::RefWorld::GetRef(100)->WorldName, "Sunny farm");
    EXPECT_EQ(game::RefFloor::GetRef(10)->GrindRate, 10);
}

TEST_F(RefDataMgrTest, MissingTableIsLoggedLeftEmptyAndLoadingGoesOn) {
    testsupport::TempFolder root;
    // The table is removed from a copy, so the fixtures the other tests read stay whole.
    std::filesystem::copy(kFixtures / "refdata", root.Path() / "refdata");
    std::filesystem::remove(root.Path() / "refdata/spin.txt");
    ASSERT_TRUE(engine::AssetRoot::SetFolder(root.Path()));
    Log::ClearCapture();
    LoadAllTables();

    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"Failed Load_RefData from refdata/spin"});
    std::vector<std::string> info = Lines(LogLevel::Info);
    // The start line is info[0], so the ninth table, spin, is at index 9 and tipgift at 10; 1 + 15
    // + 1 lines make 17. The size is asserted first because those indexes depend on it.
    ASSERT_EQ(info.size(), 17u);
    EXPECT_EQ(info[9], "LoadTable:<spin> end !!! cnt:0");
    EXPECT_EQ(info[10], "LoadTable:<tipgift> end !!! cnt:1");
    EXPECT_EQ(info.back(), "RefDataMgr Init End!!!");
    EXPECT_TRUE(game::RefSpin::cacheMap.empty());
    EXPECT_EQ(game::RefMap::cacheMap.size(), 1u);

    // Cleared again so that the error of the failed lookup is the only one left to compare.
    Log::ClearCapture();
    EXPECT_EQ(game::RefSpin::GetRef(1), nullptr);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"error RefSpin key:1"});
}

TEST_F(RefDataMgrTest, EveryTableMissingStillEnds) {
    testsupport::TempFolder emptyRoot;
    ASSERT_TRUE(engine::AssetRoot::SetFolder(emptyRoot.Path()));
    Log::ClearCapture();
    LoadAllTables();

    std::vector<std::string> expectedErrors;
    std::vector<std::string> expectedInfo{"RefDataMgr Init Start!!!"};
    // Errors and Info lines are collected apart, so the order within each level is checked but not
    // how the two interleave.
    for (const std::string& table : kTables) {
        expectedErrors.push_back("Failed Load_RefData from refdata/" + table);
        expectedInfo.push_back("LoadTable:<" + table + "> end !!! cnt:0");
    }
    expectedInfo.push_back("RefDataMgr Init End!!!");
    EXPECT_EQ(Lines(LogLevel::Error), expectedErrors);
    EXPECT_EQ(Lines(LogLevel::Info), expectedInfo);
}

}  // namespace
