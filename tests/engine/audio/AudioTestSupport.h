#pragma once
// What the audio tests share: WAV files written on the spot in a fresh folder, the shipped Ogg
// fixture, and a fixture that picks the audio driver and starts every test afresh.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace audiotest {

inline std::filesystem::path OggFixture() {
    return std::filesystem::path(BARNSTACK_TEST_DATA) / "audio" / "tone_0.5s.ogg";
}

class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("barnstack_audio_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

    // A silent PCM WAV of the given shape.
    std::filesystem::path Wav(const std::string& name, int rate, int channels, int bits,
                              float seconds) const {
        const auto frames = static_cast<std::uint32_t>(rate * seconds);
        const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels * bits / 8);
        std::vector<char> bytes;
        auto put = [&bytes](std::uint32_t value, int width) {
            for (int i = 0; i < width; ++i)
                bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
        tag("RIFF");
        put(36 + dataBytes, 4);
        tag("WAVE");
        tag("fmt ");
        put(16, 4);
        put(1, 2);  // PCM
        put(static_cast<std::uint32_t>(channels), 2);
        put(static_cast<std::uint32_t>(rate), 4);
        put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
        put(static_cast<std::uint32_t>(channels * bits / 8), 2);
        put(static_cast<std::uint32_t>(bits), 2);
        tag("data");
        put(dataBytes, 4);
        bytes.resize(bytes.size() + dataBytes, bits == 8 ? char(0x80) : char(0));
        return Write(name, bytes);
    }

    std::filesystem::path Write(const std::string& name, const std::vector<char>& bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

inline int CapturedLinesWith(std::string_view text) {
    int count = 0;
    for (const auto& line : engine::Log::Captured())
        count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// The mixer volumes of the channels playing now.
inline std::vector<int> PlayingVolumes() {
    std::vector<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    }
    return volumes;
}

// Each test names the driver SDL is to use: "none" stands for a machine without a sound card,
// "dummy" opens a device that plays into nothing.
class AudioTest : public ::testing::Test {
protected:
    static void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

    void SetUp() override {
        engine::Time::Reset();
        engine::Log::StartCapture();
    }
    void TearDown() override {
        engine::Scene::ResetForTests();
        engine::AudioSystem::Shutdown();
        engine::Log::StopCapture();
        engine::Time::Reset();
    }

    static engine::AudioSource& Source() {
        return engine::Scene::CreateGameObject("sound").AddComponent<engine::AudioSource>();
    }

    TempFolder folder;
};

// With a device: the clip is decoded for the mixer and the sounds really occupy channels.
class AudioDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        UseDriver("dummy");
        ASSERT_TRUE(engine::AudioSystem::OpenDevice());
    }
};

}  // namespace audiotest
