/*
 * Runs the sound manager in a headless host and checks its two channels, the spacing between plays
 * of one effect, looping music and the closed flag of the volume setters. The fixture puts the
 * component on an object of its own, and a test moves the game clock on by running frames. The
 * last test starts the whole game instead, to see which object carries the component.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRoot.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "game/app/Launch.h"
#include "game/services/SoundMgr.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Log;
using game::SoundMgr;

// A headless host (silent audio) over an asset folder holding one clip, Sound/tone.
class SoundMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGame();
        Log::ClearCapture();
        Log::StartCapture();
        std::filesystem::create_directories(folder.Path() / "Sound");
        std::filesystem::copy_file(
            std::filesystem::path(BARNSTACK_TEST_DATA) / "audio" / "tone_0.5s.ogg",
            folder.Path() / "Sound" / "tone.ogg");
        ASSERT_TRUE(engine::AssetRoot::SetFolder(folder.Path()));
        engine::HostOptions options;
        options.headless = true;
        // With steps of 0.01 s, call times such as 0.13 s in the spacing test fall on a frame.
        options.dt = 0.01f;
        host = engine::Host::Create(options);
        sound = &engine::Scene::CreateGameObject("Launch").AddComponent<SoundMgr>();
        host->RunOneFrame();
    }
    void TearDown() override {
        host.reset();
        testsupport::ResetGame();
        engine::AudioSystem::Shutdown();
        // The folder member outlives this call, so the asset root leaves the temporary folder
        // while it still exists.
        engine::AssetRoot::UseDefaultFolder();
        Log::ClearCapture();
    }
    // Runs frames until the game clock has moved on by `seconds` since the start of the test.
    void At(double seconds) {
        while (engine::Time::time() - start < seconds - 1e-6) host->RunOneFrame();
    }

    testsupport::TempFolder folder;
    std::unique_ptr<engine::Host> host;
    SoundMgr* sound = nullptr;
    // Game time from which At() counts. The spacing test sets it itself, because SetUp has already
    // run a frame.
    double start = 0.0;
};

TEST_F(SoundMgrTest, TheChannelsAreChildrenOfItsObject) {
    ASSERT_NE(sound->bgSource, nullptr);
    ASSERT_NE(sound->soundSource, nullptr);
    EXPECT_EQ(sound->bgSource->gameObject().name(), "musicBg");
    EXPECT_EQ(sound->soundSource->gameObject().name(), "soundGo");
    EXPECT_EQ(sound->bgSource->gameObject().parent(), &sound->gameObject());
    EXPECT_TRUE(sound->bgSource->loop());
    EXPECT_FALSE(sound->soundSource->loop());
}

TEST_F(SoundMgrTest, TheSameEffectPlaysAtMostOncePerTenthOfASecondOrItsOwnSpacing) {
    start = engine::Time::time();
    const struct {
        double at;
        const char* name;
        bool plays;
        // Rows without a fourth value use the manager's default spacing.
        double spacing = SoundMgr::playCD;
    } calls[] = {
        {0.00, "tone", true},
        {0.00, "click", true},  // another name at the same instant
        {0.05, "tone", false},
        {0.13, "tone", true},  // 0.13 s after the play, though 0.08 s after the dropped call
        {0.18, "tone", false},
        {0.28, "tone", true},  // 0.15 s apart
        {0.30, "click", true},
        {0.35, "click", false},      // a missing clip starts the spacing too
        {0.40, "tone", false, 1.0},  // a cue asking for a second between plays
        {1.20, "tone", false, 1.0},
        {1.30, "tone", true, 1.0},
    };
    // At() only moves forward, so the rows must be in order of time; rows with equal times run in
    // the same frame. With a spacing of 1.0, the tone played at 0.28 s blocks the calls at 0.40 s
    // and at 1.20 s (0.92 s later) and lets the one at 1.30 s through (1.02 s later).
    for (const auto& call : calls) {
        At(call.at);
        EXPECT_EQ(sound->PlaySound(call.name, call.spacing), call.plays)
            << call.name << " at " << call.at;
    }
    EXPECT_TRUE(
        Log::CapturedContains(engine::LogLevel::Error, "Failed Load_Music from Sound/click"));
    // One entry for each name, tone and click, however many calls were made.
    EXPECT_EQ(sound->playRecord.size(), 2u);
}

TEST_F(SoundMgrTest, MusicLoopsAndAMissingClipLeavesItPlaying) {
    sound->PlayMusic("tone");
    EXPECT_TRUE(sound->bgSource->isPlaying());
    EXPECT_EQ(sound->bgSource->clip()->storage(), engine::ClipStorage::Streamed);
    EXPECT_NEAR(sound->GetMusicLength(), 0.5f, 0.01f);
    sound->PlayMusic("silence");
    EXPECT_TRUE(
        Log::CapturedContains(engine::LogLevel::Error, "Failed Load_Music from Sound/silence"));
    // Still the length of tone: the failed load did not replace the clip.
    EXPECT_NEAR(sound->GetMusicLength(), 0.5f, 0.01f);
    // 100 frames of 0.01 s make one second, twice the clip's length.
    host->RunFrames(100);
    EXPECT_TRUE(sound->bgSource->isPlaying()) << "still playing after its length: it loops";
}

TEST_F(SoundMgrTest, AClosedChannelIsSilentWhateverItsVolume) {
    // The second argument closes the channel: 0.8 with true gives 0, and the same 0.8 with false
    // is heard in full.
    sound->SetMusicVol(0.8f, true);
    EXPECT_EQ(sound->bgSource->volume(), 0.0f);
    sound->SetMusicVol(0.8f, false);
    EXPECT_EQ(sound->bgSource->volume(), 0.8f);
    sound->SetSoundVo(0.3f, true);
    EXPECT_EQ(sound->soundSource->volume(), 0.0f);
    sound->SetSoundVo(0.3f, false);
    EXPECT_EQ(sound->soundSource->volume(), 0.3f);
}

TEST(SoundMgrStartUpTest, TheLaunchObjectCarriesTheSound) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    // Comparing addresses proves it is the same object, not just one with the same name.
    EXPECT_EQ(&SoundMgr::Instance().gameObject(), &game::Launch::Instance().gameObject());
    EXPECT_NE(SoundMgr::Instance().bgSource, nullptr);
}

}  // namespace
