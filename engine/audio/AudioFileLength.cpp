/*
 * Works out a sound's seconds by dividing its sample count by its rate. The format is chosen from
 * the file's first bytes, not its extension: Ogg is parsed from the bytes in memory, while WAV is
 * passed to SDL, which opens the file again.
 */
#include "engine/audio/AudioFileLength.h"

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kPageHeader = 27;  // bytes of an Ogg page header before its segment table

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. The caller must have
// checked that `width` bytes fit.
std::uint64_t ReadLittleEndian(std::span<const unsigned char> bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Also requires the whole fixed header to fit, so callers may read its fields without further
// checks.
bool IsPageStart(std::span<const unsigned char> bytes, std::size_t at) {
    return at + kPageHeader <= bytes.size() && bytes[at] == 'O' && bytes[at + 1] == 'g' &&
           bytes[at + 2] == 'g' && bytes[at + 3] == 'S';
}

std::optional<float> WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    // One frame is a sample for every channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last 1 second.
    const int frameBytes =
        wavFormat.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format)) / 8;
    if (frameBytes <= 0 || wavFormat.freq <= 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(length) / frameBytes / wavFormat.freq);
}

}  // namespace

std::optional<float> OggVorbisLength(std::span<const unsigned char> bytes) {
    // The first page carries the identification header: 0x01 "vorbis", version, channels,
    // then the sample rate.
    if (!IsPageStart(bytes, 0)) return std::nullopt;
    // Byte 26 counts the one-byte entries of the segment table; with one entry the packet starts
    // at 28.
    const std::size_t packet = kPageHeader + bytes[26];
    constexpr std::string_view kVorbis = "\x01vorbis";
    // The 16 bytes reach the end of the sample rate, which sits at offset 12.
    if (packet + 16 > bytes.size()) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(&bytes[packet]), kVorbis.size()) != kVorbis)
        return std::nullopt;
    const auto rate = ReadLittleEndian(bytes, packet + 12, 4);
    if (rate == 0) return std::nullopt;

    // The last page's granule position is the number of samples up to its end.
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        // Searching backwards from the last offset where a header fits makes the first match the
        // last page.
        if (!IsPageStart(bytes, at)) continue;
        const auto samples = static_cast<std::int64_t>(ReadLittleEndian(bytes, at + 6, 8));
        // Ogg uses -1 for a page on which no packet ends, so it gives no length.
        if (samples < 0) return std::nullopt;
        return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
    }
    return std::nullopt;
}

std::optional<float> AudioFileLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (IsPageStart(bytes, 0)) return OggVorbisLength(bytes);
    if (bytes.size() >= 12 &&
        std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) == "RIFF") {
        return WavLength(file);
    }
    return std::nullopt;
}

}  // namespace engine
