/*
 * Checks how AudioSystem opens and closes the device, loads clips and reports failures. Without a
 * device, clips still load and know their length but carry no samples; with the dummy device they
 * are decoded as well. Failures are judged by counting captured log lines, since each should be
 * reported once however often it is met. The last case checks that sources sharing the mixer's
 * channels do not stop each other.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/host/Host.h"

namespace {

using audiotest::AudioDeviceTest;
using audiotest::AudioTest;
using audiotest::CapturedLinesWith;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Log;

TEST_F(AudioTest, WithoutADeviceTheFailureIsReportedOnceAndEverythingStaysSilent) {
    UseDriver("none");
    auto clip = AudioSystem::LoadClip(folder.Wav("click.wav", 8000, 1, 16, 0.5f));
    AudioSource& source = Source();
    source.SetClip(clip);
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    AudioSystem::LoadClip(audiotest::OggFixture());

    EXPECT_FALSE(AudioSystem::deviceOpen());
    // Loading, playing and the one-shot all ran without a device by now, yet a single line may
    // tell of it.
    EXPECT_EQ(CapturedLinesWith("AUDIO: no audio device: "), 1);
    EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Info, "AUDIO: no audio device: "));
    ASSERT_NE(clip, nullptr);
    // There are no samples without a device, but the length is still known, which lets a silent
    // source finish on time.
    EXPECT_EQ(clip->samples(), nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_NEAR(AudioSystem::LoadClip(audiotest::OggFixture())->length(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, AMissingOrUndecodableFileGivesNoClipAndIsReportedOnce) {
    UseDriver("none");
    const auto missing = folder.path() / "missing.wav";
    EXPECT_EQ(AudioSystem::LoadClip(missing), nullptr);
    // The repeated load gives null again but must not add a second line to the log.
    EXPECT_EQ(AudioSystem::LoadClip(missing), nullptr);
    EXPECT_EQ(CapturedLinesWith("AUDIO: no sound file "), 1);

    Source().PlayOneShot(nullptr);  // harmless
}

TEST_F(AudioTest, AHeadlessHostClosesTheDeviceAndKeepsItClosed) {
    UseDriver("dummy");
    // The device is opened first so that the host has something to close.
    ASSERT_TRUE(AudioSystem::OpenDevice());
    engine::HostOptions options;
    options.headless = true;
    auto host = engine::Host::Create(options);
    EXPECT_FALSE(AudioSystem::deviceOpen());
    // Being disabled must outlast Shutdown: the OpenDevice that follows is still refused, with
    // "disabled" as the logged reason.
    AudioSystem::Shutdown();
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
    // Halts every channel directly in the mixer, without a call to first.Stop(), and so frees the
    // channel for another sound.
    Mix_HaltChannel(-1);  // the short sound has ended on the mixer's side
    second.SetClip(longClip);
    second.SetLoop(true);
    second.Play();  // may take the channel the short sound had
    // Stop must end only the voice that first started itself. If it went by the channel number
    // alone, it could silence the hum now playing there, and the two checks below would fail.
    first.Stop();
    EXPECT_EQ(PlayingVolumes().size(), 1u);
    EXPECT_TRUE(second.isPlaying());
}

}  // namespace
