/*
 * Checks when the rating prompt opens and that agreeing calls the platform once. After Init,
 * RateMgr answers ShowRate messages, which carry a floor and its level, until Clear stops it. An
 * opened prompt shows up as a RateWindow line in the view recorder.
 */
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/platform/RatingBridge.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/features/RateMgr.h"
#include "tests/game/economy/EconomyTestSupport.h"

using game::Payload;
using game::RateMgr;
using game::Send;
using game::SendType;

namespace {

// Installed for its own lifetime; the destructor takes it out again, so no pointer to a dead
// bridge stays behind.
class CountingBridge : public engine::RatingBridge {
public:
    CountingBridge() { Install(this); }
    ~CountingBridge() override { Install(nullptr); }
    void ShowRate() override { ++calls; }
    int calls = 0;
};

class RateMgrTest : public testing::Test {
protected:
    void SetUp() override { features_test::FreshGame(); }
    features_test::ViewCalls views;
};

TEST_F(RateMgrTest, OnlyTheFirstFloorReachingLevelFifteenOpensThePrompt) {
    RateMgr::Instance().Init();
    struct Case {
        int floor, level;
        bool opens;
    };
    // Both numbers must match exactly. Level 16 does not count as having passed 15, and floor 11
    // is not taken for floor 1.
    for (const Case& c : {Case{1, 14, false}, Case{1, 16, false}, Case{2, 15, false},
                          Case{11, 15, false}, Case{1, 15, true}}) {
        views.calls.clear();
        Send::SendMsg(SendType::ShowRate, {Payload::Int(c.floor), Payload::Int(c.level)});
        EXPECT_EQ(views.calls.size(), c.opens ? 1u : 0u) << c.floor << " at " << c.level;
    }

    views.calls.clear();
    RateMgr::Instance().Clear();
    Send::SendMsg(SendType::ShowRate, {Payload::Int(1), Payload::Int(15)});
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(RateMgrTest, UpgradingTheFirstFloorPromptsOnceAtLevelFifteen) {
    RateMgr::Instance().Init();
    economy_test::StartWithLevels({{1, 13}});
    // Enough cash that no upgrade below fails on its price.
    game::CurrencyMgr::Instance().SetGold(1e12);
    ASSERT_TRUE(economy_test::Floor(1).TryUpgrade());  // 14
    EXPECT_TRUE(views.calls.empty());
    ASSERT_TRUE(economy_test::Floor(1).TryUpgrade());  // 15
    EXPECT_EQ(views.calls, std::vector<std::string>{"RateWindow"});
    // The recorder is not cleared, so a size of 1 means this upgrade added no second prompt.
    ASSERT_TRUE(economy_test::Floor(1).TryUpgrade());  // 16
    EXPECT_EQ(views.calls.size(), 1u);
}

TEST_F(RateMgrTest, NoPromptOnceTheSecondFloorHasALevel) {
    RateMgr::Instance().Init();
    economy_test::StartWithLevels({{1, 14}, {2, 1}});
    game::CurrencyMgr::Instance().SetGold(1e12);
    // Floor 1 reaches 15 here too; the level on floor 2 is what keeps the prompt closed.
    ASSERT_TRUE(economy_test::Floor(1).TryUpgrade());
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(RateMgrTest, YesHandsOverToThePlatformOnce) {
    CountingBridge bridge;
    RateMgr::Instance().ShowRate();
    EXPECT_EQ(bridge.calls, 1);
}

}  // namespace
