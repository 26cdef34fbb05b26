/*
 * Builds WAV files in memory and writes them to a directory in the system's temporary folder that
 * lasts as long as its TempFolder object. Wav assembles the header and the silence and passes them
 * to Write, which returns the full path for loading.
 */
#pragma once
// Sound files for the audio tests: WAV files written on the spot in a fresh folder, and the
// shipped Ogg fixture.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace audiotest {

inline std::filesystem::path OggFixture() {
    return std::filesystem::path(BARNSTACK_TEST_DATA) / "audio" / "tone_0.5s.ogg";
}

class TempFolder {
public:
    // The process id keeps test processes running side by side apart. Within one process the name
    // is the same each time, so keep one TempFolder alive at a time: the destructor removes the
    // whole directory.
    TempFolder() : path_(std::filesystem::temp_directory_path() / ("barnstack_audio_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

    // A silent PCM WAV of the given shape.
    std::filesystem::path Wav(const std::string& name, int rate, int channels, int bits, float seconds) const {
        // The cast drops a partial frame: 22050 Hz for 0.25 s is 5512.5, so 5512 frames are
        // written.
        const auto frames = static_cast<std::uint32_t>(rate * seconds);
        const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels * bits / 8);
        std::vector<char> bytes;
        // Writes the low byte first, as WAV requires: put(44100, 2) appends 0x44, then 0xAC.
        auto put = [&bytes](std::uint32_t value, int width) {
            for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        // Copies exactly four characters and no terminator, which is why "fmt " needs its trailing
        // space.
        auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
        tag("RIFF");
        // The size counts what follows this field: 4 for "WAVE", 24 for the fmt chunk and 8 for
        // the data chunk's header make 36.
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
        // 8-bit PCM is unsigned, so its silence is the midpoint 0x80; 16-bit PCM is signed and
        // rests at 0.
        bytes.resize(bytes.size() + dataBytes, bits == 8 ? char(0x80) : char(0));
        return Write(name, bytes);
    }

    std::filesystem::path Write(const std::string& name, const std::vector<char>& bytes) const {
        const auto file = path_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace audiotest
