/*
 * Checks one boost item from its stock to the timer it starts. The fixture loads a single
 * ten-times boost, saves a stock of two and initialises the boost manager. Using items lowers the
 * saved stock, announces the change and lengthens the shared timer, while asking for too many must
 * leave everything as it was.
 */
#include <gtest/gtest.h>

#include "ModifiersTestSupport.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/modifiers/BoostInfo.h"
#include "game/modifiers/BoostMgr.h"

using game::BoostMgr;
using game::BoostType;
using game::LocalSave;
using game::SendType;
using modifiers_test::MessageLog;

namespace {

constexpr std::int64_t T0 = static_cast<std::int64_t>(modifiers_test::kStartClock);

class BoostInfoTest : public testing::Test {
protected:
    void SetUp() override {
        modifiers_test::FreshStart();
        modifiers_test::LoadTable<game::RefBoost>(
            "id\ttype\tmultiple\ttime\ticon\n"
            "Index\tBoostType\tMultiple\tTime\tIconStr\n"
            "3\tBoost_x10\t10\t900\tboost_x10\n");
        // The key ends in the row's index, 3, and is written before Init so that the item starts
        // with two in stock.
        LocalSave::SetInt("BoostBackpack_3", 2);
        BoostMgr::Instance().Init();
    }
    static game::BoostInfo& Info() { return *BoostMgr::Instance().GetInfo(3); }
};

TEST_F(BoostInfoTest, UsingItemsSpendsTheStockAndRunsTheBoostForAllOfThem) {
    EXPECT_EQ(Info().BoostBackpack(), 2);
    MessageLog log({SendType::BoostBackpackChange});
    Info().Use(2);
    EXPECT_EQ(Info().BoostBackpack(), 0);
    EXPECT_EQ(LocalSave::GetInt("BoostBackpack_3", -1), 0);
    EXPECT_EQ(log.Count(SendType::BoostBackpackChange), 1u);
    // Two items of 900 seconds run one after the other, so the end lies 1800 seconds after the
    // start.
    EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x10)->TotalTime(), T0 + 1800);

    Info().Add();
    EXPECT_EQ(LocalSave::GetInt("BoostBackpack_3", -1), 1);
    EXPECT_EQ(log.Count(SendType::BoostBackpackChange), 2u);
}

TEST_F(BoostInfoTest, UsingMoreThanOwnedIsRefusedAndChangesNothing) {
    MessageLog log({SendType::BoostBackpackChange, SendType::TotalBoostMulChange});
    engine::Log::StartCapture();
    // The request is refused as a whole: the two items in stock are not used up in part.
    Info().Use(3);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "Not much boost_3"));
    EXPECT_EQ(Info().BoostBackpack(), 2);
    EXPECT_FALSE(BoostMgr::Instance().GetTimer(BoostType::Boost_x10)->inUse);
    EXPECT_TRUE(log.Types().empty());
}

}  // namespace
