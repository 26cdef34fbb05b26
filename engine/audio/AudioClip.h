#pragma once
// A sound loaded from a file (WAV or OGG): decoded for the mixer when the audio device is
// open, otherwise only its length is known. Made and cached by AudioSystem::LoadClip.
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string path, float lengthSeconds, Mix_Chunk* samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // The file it was loaded from, as given to LoadClip.
    const std::string& path() const { return path_; }
    // Playing time in seconds; 0 when it could not be told (an MP3 without a device).
    float length() const { return length_; }
    // The decoded samples; nullptr without a device.
    Mix_Chunk* samples() const { return samples_; }

private:
    std::string path_;
    float length_;
    Mix_Chunk* samples_;
};

}  // namespace engine
