// The shipped sounds measured as the mixer plays them: decoded on a dummy device, in the
// device's format, so what is checked is what a player hears.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/features/SpinMgr.h"
#include "game/shell/SoundCues.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

constexpr double kQuietDb = -50.0;  // a 10 ms block below this is silence

std::filesystem::path Shipped(std::string_view name) {
    return std::filesystem::path(BARNSTACK_TEST_DATA) / ".." / ".." / "assets" / "Sound" /
           (std::string(name) + ".ogg");
}

double Db(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -120.0;
}

// The loudest channel of each frame, as -1..1.
struct Decoded {
    std::vector<float> samples;
    int rate = 0;

    // RMS of each block of `seconds`.
    std::vector<double> Blocks(double seconds) const {
        const auto n = static_cast<std::size_t>(std::max(1.0, rate * seconds));
        std::vector<double> out;
        for (std::size_t i = 0; i < samples.size(); i += n) {
            const std::size_t end = std::min(samples.size(), i + n);
            double sum = 0.0;
            for (std::size_t j = i; j < end; ++j) sum += samples[j] * samples[j];
            out.push_back(std::sqrt(sum / static_cast<double>(end - i)));
        }
        return out;
    }
    double PeakDb() const {
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return Db(peak);
    }
    // The loudest 100 ms: a stand-in for how loud a short cue sounds.
    double LoudnessDb() const {
        const std::vector<double> blocks = Blocks(0.1);
        return Db(*std::max_element(blocks.begin(), blocks.end()));
    }
    // Seconds from the start to the end of the last sounding 10 ms, and the longest silence
    // before that.
    std::pair<double, double> SoundsToAndLongestGap() const {
        const std::vector<double> blocks = Blocks(0.01);
        int last = -1, run = 0, longest = 0;
        for (int i = 0; i < static_cast<int>(blocks.size()); ++i)
            if (Db(blocks[i]) > kQuietDb) last = i;
        for (int i = 0; i < last; ++i) {
            run = Db(blocks[i]) > kQuietDb ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        return {(last + 1) * 0.01, longest * 0.01};
    }
};

class SoundClipsTest : public audiotest::AudioDeviceTest {
protected:
    static Decoded Decode(std::string_view name) {
        Decoded out;
        const auto clip = engine::AudioSystem::LoadClip(Shipped(name));
        EXPECT_TRUE(clip && clip->samples()) << name;
        if (!clip || !clip->samples()) return out;
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&out.rate, &format, &channels);
        EXPECT_EQ(format, AUDIO_S16SYS);
        const Mix_Chunk& chunk = *clip->samples();
        std::vector<std::int16_t> raw(chunk.alen / sizeof(std::int16_t));
        std::memcpy(raw.data(), chunk.abuf, raw.size() * sizeof(std::int16_t));
        for (std::size_t i = 0; i + channels <= raw.size(); i += channels) {
            int loudest = 0;
            for (int c = 0; c < channels; ++c)
                loudest = std::max(loudest, std::abs(static_cast<int>(raw[i + c])));
            out.samples.push_back(static_cast<float>(loudest) / 32768.0f);
        }
        return out;
    }
};

// Every effect: not clipped, and about as loud as the others, but for the floors' payout,
// which plays all the time and so sits well under the rest.
TEST_F(SoundClipsTest, EffectsAreEvenlyLoudUnclippedAndThePayoutSoft) {
    std::map<std::string, double> loudness;
    for (std::string_view name : game::SoundCues::kClips) {
        if (name == game::SoundCues::kMusic) continue;
        SCOPED_TRACE(name);
        const Decoded clip = Decode(name);
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_LT(clip.PeakDb(), -1.0) << "headroom against clipping";
        loudness[std::string(name)] = clip.LoudnessDb();
    }
    const double payout = loudness.at("payout");
    for (const auto& [name, db] : loudness) {
        SCOPED_TRACE(name);
        if (name == "payout") continue;
        EXPECT_GT(db, -26.0);
        EXPECT_LT(db, -14.0);
        EXPECT_LT(payout, db - 6.0) << "the payout under every other cue";
    }
}

// The ratchet is heard for the whole turn of the wheel, with no stretch of silence in it.
TEST_F(SoundClipsTest, TheSpinSoundsForTheWholeSpin) {
    const Decoded spin = Decode("spin");
    const auto [soundsTo, gap] = spin.SoundsToAndLongestGap();
    EXPECT_GE(soundsTo, game::SpinMgr::SPIN_SECONDS - 0.25);
    EXPECT_LT(gap, 0.25);
}

}  // namespace
