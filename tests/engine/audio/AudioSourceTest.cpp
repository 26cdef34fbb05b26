#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;
using engine::Log;
using engine::Time;

int CapturedLinesWith(std::string_view text) {
    int count = 0;
    for (const auto& line : Log::Captured()) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Each test names the driver SDL is to use: "none" stands for a machine without a sound card,
// "dummy" opens a device that plays into nothing.
class AudioTest : public ::testing::Test {
protected:
    void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

    void SetUp() override {
        Time::Reset();
        Log::StartCapture();
    }
    void TearDown() override {
        engine::Scene::ResetForTests();
        AudioSystem::Shutdown();
        Log::StopCapture();
        Time::Reset();
    }

    AudioSource& Source() { return engine::Scene::CreateGameObject("sound").AddComponent<AudioSource>(); }

    audiotest::TempFolder folder;
};

TEST_F(AudioTest, WithoutADeviceTheFailureIsReportedOnceAndEverythingStaysSilent) {
    UseDriver("none");
    auto clip = AudioSystem::LoadClip(folder.Wav("click.wav", 8000, 1, 16, 0.5f));
    AudioSource& source = Source();
    source.SetClip(clip);
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    AudioSystem::LoadClip(audiotest::OggFixture());

    EXPECT_FALSE(AudioSystem::deviceOpen());
    EXPECT_EQ(CapturedLinesWith("AUDIO: no audio device: "), 1);
    EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Info, "AUDIO: no audio device: "));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_NEAR(AudioSystem::LoadClip(audiotest::OggFixture())->length(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, ASilentClipPlaysForItsLengthOfRealFrameTime) {
    UseDriver("none");
    AudioSource& source = Source();
    source.SetClip(AudioSystem::LoadClip(folder.Wav("music.wav", 8000, 1, 16, 1.0f)));
    source.Play();
    Time::setTimeScale(0.0f);  // a paused game does not pause its sound
    Time::Advance(0.6f);
    EXPECT_TRUE(source.isPlaying());
    source.Play();  // from the start again
    Time::Advance(0.6f);
    EXPECT_TRUE(source.isPlaying());
    Time::Advance(0.4f);
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.Play();
    Time::Advance(5.0f);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsDoNotCountAsThePlayOfTheSourceAndClipsAreCachedByPath) {
    UseDriver("none");
    const auto file = folder.Wav("pop.wav", 8000, 1, 16, 0.2f);
    auto clip = AudioSystem::LoadClip(file);
    EXPECT_EQ(AudioSystem::LoadClip(file), clip);
    AudioSource& source = Source();
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
    source.Play();  // no clip of its own
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AMissingOrUndecodableFileGivesNoClipAndIsReportedOnce) {
    UseDriver("none");
    const auto missing = folder.path() / "missing.wav";
    EXPECT_EQ(AudioSystem::LoadClip(missing), nullptr);
    EXPECT_EQ(AudioSystem::LoadClip(missing), nullptr);
    EXPECT_EQ(CapturedLinesWith("AUDIO: no sound file "), 1);

    Source().PlayOneShot(nullptr);  // harmless
}

TEST_F(AudioTest, ADisabledSourceStopsAndRefusesToPlay) {
    UseDriver("none");
    AudioSource& source = Source();
    source.SetClip(AudioSystem::LoadClip(folder.Wav("music.wav", 8000, 1, 16, 1.0f)));
    source.SetLoop(true);
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Warning, "AUDIO: the audio source on sound is disabled"));
}

TEST_F(AudioTest, DisablingTheDeviceKeepsItClosed) {
    UseDriver("dummy");
    AudioSystem::DisableDevice();
    EXPECT_FALSE(AudioSystem::OpenDevice());
    EXPECT_EQ(CapturedLinesWith("AUDIO: no audio device: disabled"), 1);
}

// With a device: the clip is decoded for the mixer and the sounds really occupy channels.
class AudioDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        UseDriver("dummy");
        ASSERT_TRUE(AudioSystem::OpenDevice());
    }

    // The mixer volumes of the channels playing now.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> volumes;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
        }
        return volumes;
    }
};

TEST_F(AudioDeviceTest, WavAndOggClipsAreDecodedWithTheirLengths) {
    EXPECT_TRUE(Log::CapturedContains("AUDIO: device open (dummy)"));
    auto wav = AudioSystem::LoadClip(folder.Wav("pop.wav", 22050, 1, 16, 0.25f));
    auto ogg = AudioSystem::LoadClip(audiotest::OggFixture());
    ASSERT_NE(wav, nullptr);
    ASSERT_NE(ogg, nullptr);
    EXPECT_NE(wav->samples(), nullptr);
    EXPECT_NE(ogg->samples(), nullptr);
    EXPECT_NEAR(wav->length(), 0.25f, 0.01f);
    EXPECT_NEAR(ogg->length(), 0.5f, 0.01f);
}

TEST_F(AudioDeviceTest, OneShotsOverlapAndVolumeChangesReachThem) {
    auto clip = AudioSystem::LoadClip(folder.Wav("pop.wav", 22050, 1, 16, 2.0f));
    AudioSource& source = Source();
    source.SetVolume(0.5f);
    source.PlayOneShot(clip);
    source.PlayOneShot(clip, 0.5f);
    source.PlayOneShot(clip);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 32, 64}));

    source.SetVolume(0.0f);  // the effects switch turned off
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0, 0}));
    source.SetVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);

    source.Stop();
    EXPECT_TRUE(PlayingVolumes().empty());
}

TEST_F(AudioDeviceTest, StoppingAFinishedVoiceLeavesTheSoundNowOnItsChannelAlone) {
    auto shortClip = AudioSystem::LoadClip(folder.Wav("tick.wav", 22050, 1, 16, 0.1f));
    auto longClip = AudioSystem::LoadClip(folder.Wav("hum.wav", 22050, 1, 16, 5.0f));
    AudioSource& first = Source();
    AudioSource& second = Source();
    first.SetClip(shortClip);
    first.Play();
    Mix_HaltChannel(-1);  // the short sound has ended on the mixer's side
    second.SetClip(longClip);
    second.SetLoop(true);
    second.Play();  // may take the channel the short sound had
    first.Stop();
    EXPECT_EQ(PlayingVolumes().size(), 1u);
    EXPECT_TRUE(second.isPlaying());
}

}  // namespace
