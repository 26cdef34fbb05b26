#pragma once
// The playing time of a sound file read from its headers, for when no audio device is open
// and the mixer cannot decode it: WAV (from its format and data size) and Ogg Vorbis (from the
// last page's sample position). Other formats, and damaged files, give none.
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

std::optional<float> AudioFileLength(const std::filesystem::path& file);
// The same for Ogg Vorbis bytes already in memory.
std::optional<float> OggVorbisLength(std::span<const unsigned char> bytes);

}  // namespace engine
