/*
 * Checks the length in seconds that engine::AudioFileLength reads from a sound file on disk; no
 * test here opens an audio device. WAV files are generated for known shapes, and the Ogg case
 * reads the shipped fixture. The failure cases write damaged copies to a temporary folder and
 * expect an empty optional.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioFileLength.h"
#include "engine/audio/AudioTestSupport.h"

namespace {

TEST(AudioFileLengthTest, WavLengthFollowsRateChannelsAndSampleSize) {
    audiotest::TempFolder folder;
    struct Case {
        int rate, channels, bits;
        float seconds;
    };
    // Rate, channels and sample size all vary, so ignoring one of them shows up: 1 s at 11025 Hz,
    // stereo, 8 bit is 22050 data bytes, which is 1 s only when divided by 11025 * 2 * 1.
    for (const Case& c :
         std::vector<Case>{{8000, 1, 16, 0.25f}, {11025, 2, 8, 1.0f}, {44100, 2, 16, 0.1f}}) {
        SCOPED_TRACE(testing::Message()
                     << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
        const auto file = folder.Wav("tone.wav", c.rate, c.channels, c.bits, c.seconds);
        ASSERT_TRUE(engine::AudioFileLength(file).has_value());
        EXPECT_NEAR(*engine::AudioFileLength(file), c.seconds, 1e-3f);
    }
}

TEST(AudioFileLengthTest, OggVorbisLengthComesFromTheLastPage) {
    const auto length = engine::AudioFileLength(audiotest::OggFixture());
    ASSERT_TRUE(length.has_value());
    EXPECT_NEAR(*length, 0.5f, 1e-4f);
}

TEST(AudioFileLengthTest, DamagedOrUnknownFilesHaveNoLength) {
    audiotest::TempFolder folder;
    std::ifstream in(audiotest::OggFixture(), std::ios::binary);
    const std::vector<char> ogg((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());

    std::vector<char> notVorbis = ogg;
    // Byte 26 of an Ogg page counts its segment table entries and the table starts at 27, so the
    // first packet starts at 27 + count. One more byte skips the packet type. The unsigned cast
    // keeps a count above 127 from turning negative.
    notVorbis[28 + static_cast<unsigned char>(ogg[26])] = 'X';  // "vorbis" spelled otherwise
    std::vector<char> noRate = ogg;
    // The sample rate follows the type (1 byte), "vorbis" (6), version (4) and channel count (1),
    // hence 12.
    for (int i = 0; i < 4; ++i) noRate[27 + static_cast<unsigned char>(ogg[26]) + 12 + i] = 0;

    // Thirty bytes keep the 27-byte page header but cut the first packet short.
    EXPECT_FALSE(engine::AudioFileLength(folder.Write("cut.ogg", {ogg.begin(), ogg.begin() + 30})));
    EXPECT_FALSE(engine::AudioFileLength(folder.Write("other.ogg", notVorbis)));
    EXPECT_FALSE(engine::AudioFileLength(folder.Write("norate.ogg", noRate)));
    EXPECT_FALSE(engine::AudioFileLength(folder.Write("text.mp3", {'I', 'D', '3', 0, 0})));
    EXPECT_FALSE(engine::AudioFileLength(
        folder.Write("bad.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'})));
    EXPECT_FALSE(engine::AudioFileLength(folder.path() / "missing.wav"));
}

}  // namespace
