/*
 * Checks what an AudioSource reports and sends to the mixer when it plays, loops, stops, changes
 * volume or is disabled. Tests with the driver "none" have no device, so playing is followed by
 * advancing Time; those on AudioDeviceTest read the volumes of the mixer's playing channels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestSupport.h"

namespace {

using audiotest::AudioDeviceTest;
using audiotest::AudioTest;
using audiotest::PlayingVolumes;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Log;
using engine::Time;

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
    // The second Play restarted the count, so 0.6 + 0.4 reaches the clip's 1.0 second just now.
    // Without the restart it would have ended at the step before.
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
    // The clip of a one-shot does not become the clip of the source, so there is nothing to play.
    source.Play();  // no clip of its own
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ADisabledSourceStopsAndRefusesToPlay) {
    UseDriver("none");
    AudioSource& source = Source();
    source.SetClip(AudioSystem::LoadClip(folder.Wav("music.wav", 8000, 1, 16, 1.0f)));
    source.SetLoop(true);
    source.Play();
    // Switching off the game object disables its source too: the looping sound stops, and the Play
    // below is refused with a warning that names the object.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Warning,
                                      "AUDIO: the audio source on sound is disabled"));
}

TEST_F(AudioDeviceTest, OneShotsOverlapAndVolumeChangesReachThem) {
    auto clip = AudioSystem::LoadClip(folder.Wav("pop.wav", 22050, 1, 16, 2.0f));
    AudioSource& source = Source();
    source.SetVolume(0.5f);
    source.PlayOneShot(clip);
    source.PlayOneShot(clip, 0.5f);
    source.PlayOneShot(clip);
    // The mixer's full volume is 128. The source's 0.5 gives 64, and the one-shot's own 0.5 on top
    // of it gives 32.
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 32, 64}));

    source.SetVolume(0.0f);  // the effects switch turned off
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0, 0}));
    // Volumes above 1 are clamped.
    source.SetVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);

    source.Stop();
    EXPECT_TRUE(PlayingVolumes().empty());
}

}  // namespace
