/*
 * Checks AudioSystem with no device, with SDL's dummy device and with one opened late. Clips are
 * either decoded into samples, which play on mixer channels, or streamed, which play on the
 * mixer's single music stream. Play gives a voice that later volume and stop calls refer to, and
 * the tests make sure that an outdated voice cannot touch the sound that took its place. Without a
 * device the clips keep their lengths, and playing is followed by time alone.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/host/Host.h"

namespace {

using audiotest::AudioDeviceTest;
using audiotest::AudioTest;
using audiotest::CapturedLinesWith;
using audiotest::PlayingVolumes;
using engine::AudioSource;
using engine::AudioSystem;
using engine::ClipStorage;
using engine::Log;
using engine::Time;

TEST_F(AudioTest, WithoutADeviceTheFailureIsReportedOnceAndEverythingStaysSilent) {
    UseDriver("none");
    auto clip = AudioSystem::LoadClip(folder.Wav("click.wav", 8000, 1, 16, 0.5f));
    AudioSource& source = Source();
    source.SetClip(clip);
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    AudioSystem::LoadClip(audiotest::OggFixture());

    EXPECT_FALSE(AudioSystem::deviceOpen());
    // Loading and playing above go on after the device has failed, and still just one line is
    // logged.
    EXPECT_EQ(CapturedLinesWith("AUDIO: no audio device: "), 1);
    EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Info, "AUDIO: no audio device: "));
    ASSERT_NE(clip, nullptr);
    // No device means no decoded samples, but the length is known all the same: 0.5 second for the
    // WAV and for the Ogg file.
    EXPECT_EQ(clip->samples(), nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_NEAR(AudioSystem::LoadClip(audiotest::OggFixture())->length(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, AMissingOrUndecodableFileGivesNoClipAndIsReportedOnce) {
    UseDriver("none");
    const auto missing = folder.path() / "missing.wav";
    EXPECT_EQ(AudioSystem::LoadClip(missing), nullptr);
    // The failure is remembered for the path, so the second request logs nothing.
    EXPECT_EQ(AudioSystem::LoadClip(missing), nullptr);
    EXPECT_EQ(CapturedLinesWith("AUDIO: no sound file "), 1);

    Source().PlayOneShot(nullptr);  // harmless
}

TEST_F(AudioTest, AHeadlessHostClosesTheDeviceAndKeepsItClosed) {
    UseDriver("dummy");
    // The device must be open first, or the check after the host's creation would prove nothing.
    ASSERT_TRUE(AudioSystem::OpenDevice());
    engine::HostOptions options;
    options.headless = true;
    auto host = engine::Host::Create(options);
    EXPECT_FALSE(AudioSystem::deviceOpen());
    AudioSystem::Shutdown();
    // The ban set by the headless host outlasts Shutdown, so a later request cannot bring the
    // device back.
    EXPECT_FALSE(AudioSystem::OpenDevice());
    EXPECT_EQ(CapturedLinesWith("AUDIO: no audio device: disabled"), 1);
}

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

TEST_F(AudioDeviceTest, StoppingAFinishedVoiceLeavesTheSoundNowOnItsChannelAlone) {
    auto shortClip = AudioSystem::LoadClip(folder.Wav("tick.wav", 22050, 1, 16, 0.1f));
    auto longClip = AudioSystem::LoadClip(folder.Wav("hum.wav", 22050, 1, 16, 5.0f));
    AudioSource& first = Source();
    AudioSource& second = Source();
    first.SetClip(shortClip);
    first.Play();
    // Halts every channel, which frees the one the first source had while that source still holds
    // its old voice. The next Play can then be given the same channel.
    Mix_HaltChannel(-1);  // the short sound has ended on the mixer's side
    second.SetClip(longClip);
    second.SetLoop(true);
    second.Play();  // may take the channel the short sound had
    // The old voice must be recognised as outdated; halting by channel number alone would silence
    // the second source's loop.
    first.Stop();
    EXPECT_EQ(PlayingVolumes().size(), 1u);
    EXPECT_TRUE(second.isPlaying());
}

TEST_F(AudioTest, WithoutADeviceAStreamedClipKeepsItsLengthLoopAndOneStreamAtATime) {
    UseDriver("none");
    auto music =
        AudioSystem::LoadClip(folder.Wav("music.wav", 8000, 1, 16, 1.0f), ClipStorage::Streamed);
    auto other = AudioSystem::LoadClip(audiotest::OggFixture(), ClipStorage::Streamed);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(music->stream(), nullptr);
    EXPECT_NEAR(music->length(), 1.0f, 1e-3f);
    EXPECT_NEAR(other->length(), 0.5f, 1e-3f);

    AudioSource& first = Source();
    first.SetClip(music);
    first.SetLoop(true);
    first.Play();
    // Three times the clip's length, so a source that did not loop would have ended.
    Time::Advance(3.0f);
    EXPECT_TRUE(first.isPlaying());
    AudioSource& second = Source();
    second.SetClip(other);
    // There is one stream even without a device, so this takes it from the looping first source.
    second.Play();
    EXPECT_FALSE(first.isPlaying()) << "the stream now plays the other clip";
    EXPECT_TRUE(second.isPlaying());
    // Past the 0.5 second of the second clip, which does not loop.
    Time::Advance(0.6f);
    EXPECT_FALSE(second.isPlaying());
}

// The browser's device opens at the player's first gesture, after the start has loaded its
// sounds and started the music.
TEST_F(AudioTest, ADeferredDeviceDecodesTheClipsLoadedBeforeAndStartsTheLoopsStillPlaying) {
    UseDriver("dummy");
    // From here the device waits for OpenDeferredDevice. The ordinary OpenDevice fails, and clips
    // load without samples or stream.
    AudioSystem::DeferDevice();
    auto music =
        AudioSystem::LoadClip(folder.Wav("music.wav", 22050, 1, 16, 1.0f), ClipStorage::Streamed);
    auto hum = AudioSystem::LoadClip(folder.Wav("hum.wav", 22050, 1, 16, 1.0f));
    auto tick = AudioSystem::LoadClip(folder.Wav("tick.wav", 22050, 1, 16, 5.0f));
    auto stopped = AudioSystem::LoadClip(folder.Wav("stopped.wav", 22050, 1, 16, 1.0f));
    ASSERT_TRUE(music && hum && tick && stopped);
    EXPECT_FALSE(AudioSystem::OpenDevice()) << "only the gesture opens it";
    EXPECT_EQ(music->stream(), nullptr);
    EXPECT_EQ(hum->samples(), nullptr);

    const auto musicVoice = AudioSystem::Play(music, 1.0f, true);
    AudioSystem::SetVolume(musicVoice, 0.5f);  // changed while silent: the opening keeps it
    AudioSystem::Play(hum, 0.25f, true);
    AudioSystem::Play(tick, 1.0f, false);  // once: its start was not heard, nor is its rest
    // A loop stopped before the opening must not start with the others, though its clip is still
    // decoded.
    AudioSystem::Stop(AudioSystem::Play(stopped, 1.0f, true));

    ASSERT_TRUE(AudioSystem::OpenDeferredDevice());
    EXPECT_NE(music->stream(), nullptr);
    EXPECT_NE(hum->samples(), nullptr);
    EXPECT_NE(stopped->samples(), nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The volume set while silent, 0.5 of the mixer's 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // The one channel in use is the hum at 0.25 of 128. The tick plays once and is not taken up,
    // the stopped loop stays off, and the music is on the stream, not on a channel.
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{32});
    // The voice handed out before the opening still refers to the music now heard.
    EXPECT_TRUE(AudioSystem::IsPlaying(musicVoice));

    const auto later = AudioSystem::LoadClip(folder.Wav("later.wav", 22050, 1, 16, 1.0f));
    EXPECT_NE(later->samples(), nullptr) << "decoded at once now";
}

// Music is streamed: the mixer's music stream plays it, and no channel holds its samples.
TEST_F(AudioDeviceTest, AStreamedClipPlaysOnTheMusicStreamWithItsVolumeLoopAndStop) {
    const auto file = folder.Wav("music.wav", 22050, 1, 16, 0.1f);
    auto music = AudioSystem::LoadClip(file, ClipStorage::Streamed);
    ASSERT_NE(music, nullptr);
    EXPECT_NE(music->stream(), nullptr);
    EXPECT_EQ(music->samples(), nullptr);
    EXPECT_NEAR(music->length(), 0.1f, 0.01f);
    EXPECT_EQ(AudioSystem::LoadClip(file, ClipStorage::Streamed), music);
    EXPECT_NE(AudioSystem::LoadClip(file)->samples(), nullptr) << "cached apart when decoded";

    // The clip is the same in both rounds; the loop flag alone decides whether it is still heard
    // after the wait.
    for (const bool loop : {true, false}) {
        AudioSource& source = Source();
        source.SetClip(music);
        source.SetLoop(loop);
        source.SetVolume(0.5f);
        source.Play();
        // The mixer itself is asked here, not the source: the sound is on the music stream, and no
        // channel plays.
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_TRUE(PlayingVolumes().empty());
        EXPECT_EQ(Mix_VolumeMusic(-1), 64);
        source.SetVolume(0.0f);  // the music switch turned off
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
        source.SetVolume(0.25f);
        EXPECT_EQ(Mix_VolumeMusic(-1), 32);

        SDL_Delay(400);  // the dummy device plays in real time: four times the clip's length
        // Mix_PlayingMusic returns an int, so it is turned into a bool before the comparison.
        // After four lengths of the clip, music still playing means that it loops.
        EXPECT_EQ(Mix_PlayingMusic() != 0, loop) << "loop " << loop;
        // Restarts the ended clip in the round without a loop, so that Stop has something to stop
        // in both rounds.
        source.Play();  // from its start again
        EXPECT_TRUE(Mix_PlayingMusic());
        source.Stop();
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioDeviceTest, ANewStreamReplacesTheOldOneWhoseStopThenLeavesItAlone) {
    auto first = AudioSystem::LoadClip(audiotest::OggFixture(), ClipStorage::Streamed);
    auto second =
        AudioSystem::LoadClip(folder.Wav("hum.wav", 22050, 1, 16, 5.0f), ClipStorage::Streamed);
    AudioSource& old = Source();
    AudioSource& now = Source();
    old.SetClip(first);
    old.SetLoop(true);
    old.Play();
    now.SetClip(second);
    now.SetVolume(0.5f);
    // Takes the stream over from the old source, whose looping clip would otherwise never end.
    now.Play();
    EXPECT_FALSE(old.isPlaying());
    // The old source has lost the stream, so neither call may reach it. The volume stays at the
    // new source's 0.5, thus 64; a leaked 1.0 would read 128.
    old.SetVolume(1.0f);
    old.Stop();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    EXPECT_TRUE(now.isPlaying());
}

}  // namespace
