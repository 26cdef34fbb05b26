/*
 * Checks that the music and vibration switches start on and keep their values across a restart,
 * and that a vibration reaches the player only while its switch is on. The fixture installs a
 * haptics player that appends each pattern to felt and captures the log, so a test sees both what
 * was played and what was logged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "game/services/SettingsMgr.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::HapticPattern;
using engine::Log;
using game::SettingsMgr;

class SettingsMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearCapture();
        Log::StartCapture();
        engine::Haptics::SetPlayer([this](HapticPattern pattern) { felt.push_back(pattern); });
    }
    void TearDown() override {
        // The installed lambda holds this fixture's address, so it is replaced before the fixture
        // goes away.
        engine::Haptics::SetPlayer({});
        Log::ClearCapture();
    }
    std::vector<HapticPattern> felt;
};

TEST_F(SettingsMgrTest, BothSwitchesStartOnAndSurviveARestart) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    SettingsMgr& settings = SettingsMgr::Instance();
    EXPECT_TRUE(settings.OpenMusic());
    EXPECT_TRUE(settings.OpenVirate());

    settings.SetOpenMusic(false);
    settings.SetOpenVirate(false);
    ASSERT_TRUE(game.Restart());
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());

    // Changing one switch while the other stays off shows that the two are saved separately.
    SettingsMgr::Instance().SetOpenMusic(true);
    ASSERT_TRUE(game.Restart());
    EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());
}

TEST_F(SettingsMgrTest, VibrationPlaysOnlyWhileSwitchedOn) {
    testsupport::ResetGame();
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.Init();
    settings.PlayVibrate(HapticPattern::Success);
    EXPECT_EQ(felt, std::vector<HapticPattern>{HapticPattern::Success});
    EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Info, "PlayVibrate"));

    // Without this the first call's log line would still be there and the emptiness check below
    // would fail.
    Log::ClearCapture();
    settings.SetOpenVirate(false);
    settings.PlayVibrate(HapticPattern::HeavyImpact);
    EXPECT_EQ(felt.size(), 1u);
    EXPECT_TRUE(Log::Captured().empty());
    testsupport::ResetGame();
}

}  // namespace
